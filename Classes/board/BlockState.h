#pragma once

#include <string>

#include "StateBase.h"

class BlockSprite;

// The state of a cell sprite: what the cell shows and does. The sprite holds
// its state (one reference); the state knows its owner without a reference.
// Made in two phases by the caller (construct, initState, autorelease) and
// handed to BlockSprite::setCleanState, which enters it.
class BlockState : public StateBase {
public:
    enum Type { TYPE_NORMAL = 0, TYPE_CHANGE_COLOR = 1, TYPE_CLEAN = 2 };

    virtual const std::string& getChangeFileName() const { return _changeFileName; }
    virtual void setChangeFileName(const std::string& file) { _changeFileName = file; }
    // Loads `file` into the owner unless the owner already shows that file.
    virtual void resetPuzzleSpriteFile(const std::string& file);
    virtual bool getIsBlockRunAction() const { return _isBlockRunAction; }
    virtual void setIsBlockRunAction(bool value) { _isBlockRunAction = value; }
    virtual bool getIsBeginFuse() const { return _isBeginFuse; }
    virtual void setIsBeginFuse(bool value) { _isBeginFuse = value; }
    virtual bool getIsNextBegin() const { return _isNextBegin; }
    virtual void setIsNextBegin(bool value) { _isNextBegin = value; }
    // The end of a cleared cell's flight: hides the owner at once and
    // removes it from its parent 5 s later.
    virtual void afterCleanEnd();
    virtual int getBlockStateType() const = 0;
    virtual void beginClean();

    BlockSprite* getOwner() const { return _owner; }
    void setOwner(BlockSprite* owner) { _owner = owner; }

private:
    BlockSprite* _owner = nullptr;
    bool _isBeginFuse = false;
    bool _isBlockRunAction = true;
    bool _isNextBegin = false;
    std::string _changeFileName;
};
