// The press look, selection and texture-variant settings.
#include "YKBase.h"

void YKBase::setEffect(bool on) {
    if (_selectedSuffixSet) {
        if (on) {
            loadSpriteTextureAddSuffix(_selectedSuffix.c_str(), _selectedText.c_str(), _selectedAsync);
        } else {
            loadSpriteTextureRemoveSuffix(_selectedSuffix.c_str(), _selectedAsync);
        }
    }
    if (getEffectColorEnabled()) setColorAndChildren(on ? getEffectColor() : engine::Color3B::WHITE);
    if (getEffectOpacityEnabled()) setOpacityAndChildren(on ? getEffectOpacity() : 255);
}

void YKBase::setIsSelected(bool selected) {
    _selected = selected;
    setEffect(selected);
    doEventSelected(nodeInstance(), selected);
}

YKBase* YKBase::noClickMoveEffect() {
    setClickEffect(false);
    setMoveEffect(false);
    setEffectColor(engine::Color3B::WHITE);
    setEffectOpacity(255);
    setEffectColorEnabled(false);
    setEffectOpacityEnabled(false);
    return this;
}

YKBase* YKBase::defaultClickMoveEffect() {
    setClickEffect(true);
    setMoveEffect(true);
    setEffectColor(engine::Color3B::GRAY);
    setEffectOpacity(180);
    setEffectColorEnabled(true);
    setEffectOpacityEnabled(true);
    return this;
}

void YKBase::setSelectedSpriteSuffix(const char* suffix, const char* text, bool async) {
    _selectedSuffixSet = suffix != nullptr;
    _selectedSuffix = suffix ? suffix : "";
    if (text) _selectedText = text;
    _selectedAsync = async;
}

void YKBase::setDisabledSpriteSuffix(const char* suffix, const char* text) {
    _disabledSuffixSet = suffix != nullptr;
    _disabledSuffix = suffix ? suffix : "";
    if (text) _disabledText = text;
}
