// The framework node tests' pictures.
#include "tests/framework/nodes/TestPictures.cpp"
