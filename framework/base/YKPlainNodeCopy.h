#pragma once

namespace engine {
class Node;
} // namespace engine

// A new plain engine node showing what `node` shows (same texture, colours,
// sizes), without children or placement; null for kinds that are not copied.
// Autoreleased.
engine::Node* copyPlainNode(engine::Node* node);
