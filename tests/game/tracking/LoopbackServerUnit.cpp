// The engine network tests' loopback HTTP server, built into this binary too.
#include "engine/network/LoopbackServer.cpp"
