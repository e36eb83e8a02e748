// The framework node tests' pictures.
#include "framework/nodes/TestPictures.cpp"
