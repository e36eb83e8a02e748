// The engine network tests' loopback HTTP server, built into this binary too.
#include "tests/engine/network/LoopbackServer.cpp"
