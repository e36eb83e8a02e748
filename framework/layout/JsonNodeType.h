#pragma once

// The node kinds of both layout generations.
enum JsonNodeType : int {
    JSON_NODE_NONE = 0,  // the entry is skipped
    JSON_NODE_LAYER = 1, // panel or layer
    JSON_NODE_SPRITE = 2,
    JSON_NODE_BUTTON = 3,
    JSON_NODE_LABEL = 4,
    JSON_NODE_SKELETON = 5,
    JSON_NODE_BMFONT = 6, // bitmap-font label
    JSON_NODE_SCROLLVIEW = 7,
    JSON_NODE_LISTVIEW = 8,
    JSON_NODE_PAGEVIEW = 9,
    JSON_NODE_IMAGEVIEW = 10, // 2.x only
    JSON_NODE_PARTICLE = 11,  // 2.x only
    JSON_NODE_LAYERJSON = 12, // nested layout, 2.x only
    JSON_NODE_TMXMAP = 13,    // 2.x only
};
