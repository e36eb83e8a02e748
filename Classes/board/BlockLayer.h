#pragma once

#include <functional>
#include <string>

#include "BlockType.h"
#include "ItemColor.h"
#include "framework/nodes/YKLayer.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"

class BlockGameScene;
class BlockSprite;
class TiledMap;

// A piece: the cell sprites of one shape in one colour, dragged from its tray
// slot onto the board. It is made from a piece number (drawing a shape group,
// a shape and a colour from a level row) or rebuilt from its saved fields.
// Dropped where it fits, its cells move onto the board, full rows and columns
// clear and score, and the game is saved; elsewhere it flies back to its slot.
// The game scene is the parent of the piece's parent (a BlockGameScene); it
// makes the piece movable and saves its slot position, scale and z order.
// Main thread only.
class BlockLayer : public YKLayer {
public:
    using CallBack = std::function<void()>;

    // Points side of a cell in the piece, at scale 1.
    static constexpr float kCellSize = 73.0f;
    // Local z of a picked-up piece, of placed cells, of the points label.
    static constexpr int kPickedUpZOrder = 9000;
    static constexpr int kPlacedCellZOrder = 2000;
    static constexpr int kScoreLabelZOrder = 999999;
    // The tile answered when the piece fits nowhere.
    static constexpr float kNoTile = -1000.0f;
    // The custom event after each drop, once the board is settled.
    static constexpr const char* kCheckCanPutEvent = "checkCanPutBlockLayer";

    // A new piece for the piece number; null on failure.
    static BlockLayer* create(int pieceNumber);
    // The piece rebuilt from its saved fields, without draws; null on failure.
    static BlockLayer* create(const char* shapeKey, int blockLevel, const char* levelKey, int libId, int layerIndex,
                              ItemColor color);

    // --- fields ---------------------------------------------------------------
    virtual const std::string& getShapeKey() const { return _shapeKey; }
    virtual void setShapeKey(const std::string& key) { _shapeKey = key; }
    virtual int getBlockLevel() const { return _blockLevel; }
    virtual void setBlockLevel(int level) { _blockLevel = level; }
    virtual const std::string& getLevelKey() const { return _levelKey; }
    virtual void setLevelKey(const std::string& key) { _levelKey = key; }
    virtual int getLibId() const { return _libId; }
    virtual void setLibId(int libId) { _libId = libId; }
    virtual int getLayerIndex() const { return _layerIndex; }
    virtual void setLayerIndex(int index) { _layerIndex = index; }
    virtual ItemColor getShapeColor() const { return _shapeColor; }
    virtual void setShapeColor(ItemColor color) { _shapeColor = color; }
    virtual const engine::Size& getShapeSize() const { return _shapeSize; }
    virtual void setShapeSize(const engine::Size& size) { _shapeSize = size; }
    virtual bool getIsUsedNovice() const { return _isUsedNovice; }
    virtual void setIsUsedNovice(bool used) { _isUsedNovice = used; }

    // --- creation -------------------------------------------------------------
    // Whether the shape table has the key.
    virtual bool isExistTemplate(const std::string& key);
    // Draws shape and colour for the piece number and builds the cells.
    virtual bool initNode(int pieceNumber);
    // Whether the piece, where it is now, can be dropped: every cell centre
    // lies on the board over a free tile.
    virtual bool isPushIntoScene();
    // Loads the shape map of shapeKey as a child; false when it cannot be read.
    virtual bool initTiledMap();
    // One cell per marked tile of the shape map, then drops the map.
    virtual bool initChildFromTiledMap();

    // --- touch hooks ----------------------------------------------------------
    // Pick-up; false refuses the touch (less than 300 ms since the last one).
    bool doEventTouchAble(engine::Node* node, YKTouchEvent* event) override;
    // Follows the finger and previews the landing; always false.
    bool doEventWillMoveTo(engine::Node* node, YKTouchEvent* event) override;
    // Drops the piece or flies it back to its slot.
    void doEventTouchEnded(engine::Node* node, YKTouchEvent* event) override;

    // --- placing and clearing ---------------------------------------------------
    // Moves the cells onto the board tiles under them and scores them.
    virtual void putBlockNodeIntoScene();
    virtual ItemColor initRandomShapeColor();
    // Whether the level table of the player's A/B team has the key.
    virtual bool isExistLevelTemplate(const std::string& key);
    // Clears the full rows and columns, scores them and saves the game.
    virtual void removeBlockChild();
    // Stores the points and passes them to the game scene when above 0.
    virtual void addGameScore(int points, float delay);
    // Whether the piece fits at some board cell.
    virtual bool isCanPutIntoScene();

    // --- draws ----------------------------------------------------------------
    // The shape key for the piece number; sets blockLevel, levelKey, libId.
    virtual std::string getBlockKeyFromLevel(int pieceNumber);
    // The shape group drawn from the level row by weight.
    virtual int getLibIdFromTemplate();
    // A shape of the group drawn at random; "Shape001" for an empty group.
    virtual std::string getShaperKeyFromLibId(int libId);
    // The colour drawn from the level row by weight.
    virtual ItemColor getColorFromLevel();
    // Size, anchor, tray scale and touch rectangle from the shape size.
    virtual void initSelf();
    // Lists and marks the cells of the full rows (or columns); the number of
    // full lines.
    virtual int cleanRowAndColumnSprite(bool rows);

    // --- look and preview -------------------------------------------------------
    // Opacity 70 for BLOCK_TYPE_GRAY, else 255, on the piece and its children.
    virtual void resetFromBlockType();
    // The points label over the board (the line counts are not used).
    virtual void initAddScoreLabel(int score, int rows, int columns);
    virtual void initBlockSpriteMovingPreCoordinate();
    // The preview of one drag step.
    virtual void setPuzzleLayerPutIntoTiledNodeVisible();
    // Stores each cell's tile; whether any cell changed tile.
    virtual bool isPuzzleLayerChildChangeTileCoord();
    // Shows the hint sprites of the tiles under the cells.
    virtual void showMapTiledTipsBlockSprite();
    // Appends to willCleanSprites the filling sprites of the rows (or columns)
    // whose tiles all have a filling sprite or a visible hint sprite.
    virtual void getWillCleanBlockSprite(bool rows);
    // Recolours the lines the drop would complete; with reset, every other
    // recoloured board sprite goes back to normal.
    virtual void changeWillCleanBlockSpriteState(bool reset);
    // Board sprites in the change-colour state outside willCleanSprites go back to normal.
    virtual void resetChangeColorStateIntoNormale();
    // Ends the preview at the release.
    virtual void setPuzzleLayerPutIntoTiledNodeTouchEnd();

    using YKLayer::init;
    virtual bool init(int pieceNumber);
    virtual bool init(const char* shapeKey, int blockLevel, const char* levelKey, int libId, int layerIndex,
                      ItemColor color);

    virtual void setPutIntoCallBack(const CallBack& callback) { _putIntoCallBack = callback; }
    virtual void setTouchAbleCallBack(const CallBack& callback) { _touchAbleCallBack = callback; }
    virtual void setMoveBackCallBack(const CallBack& callback) { _moveBackCallBack = callback; }

    virtual void initGold() {}
    virtual void setBlockType(BlockType type);
    // Grey when the piece fits nowhere, else normal.
    virtual void autoBlockGrayType();
    virtual BlockType getBlockType() const { return _blockType; }
    // The number of board cells at which the piece fits.
    virtual int getIsPutIntoScenePositionNum();
    // The first board cell at which it fits, or (-1000, -1000).
    virtual engine::Vec2 getIsPutIntoScenePosition();
    // Shows the piece's cells as hint sprites in `holder`, anchored at `anchorTile`.
    virtual void addTipsChildIntoMapBackground(engine::Node* holder, const engine::Vec2& anchorTile);

    // The cells in shape-map order (they stay listed after the drop).
    const engine::Vector<BlockSprite*>& getCells() const { return _cells; }
    // The cells of the lines being cleared (or previewed), and this piece's own among them.
    const engine::Vector<BlockSprite*>& getWillCleanSprites() const { return _willCleanSprites; }
    const engine::Vector<BlockSprite*>& getOwnCleanedSprites() const { return _ownCleanedSprites; }
    // The points last passed to addGameScore.
    int getLastScore() const { return _lastScore; }

protected:
    friend class engine::Creation;
    BlockLayer() = default;

private:
    // Whether the piece fits with its offset-(0, 0) cell at the tile.
    bool fitsAt(const engine::Vec2& anchorTile) const;
    // The board tile under a cell's centre.
    engine::Vec2 tileUnder(BlockSprite* cell) const;
    // The game scene, when the piece's parent's parent is one.
    BlockGameScene* gameScene() const;
    // The row of the level table of the player's A/B team, as two texts.
    bool levelTexts(bool colors, std::string& ids, std::string& weights) const;
    void flyBack();

    std::string _shapeKey = "Shape001";
    int _blockLevel = 1;
    std::string _levelKey;
    int _libId = 1;
    int _layerIndex = 0;
    ItemColor _shapeColor = 1;
    engine::Size _shapeSize;
    bool _isUsedNovice = false;
    BlockType _blockType = BLOCK_TYPE_NORMAL;
    engine::Vector<BlockSprite*> _cells;
    CallBack _putIntoCallBack;
    CallBack _touchAbleCallBack;
    CallBack _moveBackCallBack;
    engine::Vector<BlockSprite*> _willCleanSprites;
    engine::Vector<BlockSprite*> _ownCleanedSprites;
    int _lastScore = 0;
    TiledMap* _shapeMap = nullptr;
};
