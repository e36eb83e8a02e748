// The button: creation, title label and settings.
#include "YKButton.h"

#include "engine/base/CreateAutoreleased.h"

// The defaults are read once, here, so changing one later leaves this button as it is.
// Keep-content-size is on from the start: the first non-zero size given to setContentSize sticks,
// while a picture loaded before that only lends the button its own size.
YKButton::YKButton()
    : _clickAniType(s_defaultClickAniType),
      _normalAniType(s_defaultNormalAniType),
      _clickSoundName(s_defaultClickSoundName) {
    keepContentSize(true);
}

YKButton* YKButton::create() {
    return engine::createAutoreleased<YKButton>([](YKButton& button) { return button.init(); });
}

YKButton* YKButton::create(const char* file) {
    return engine::createAutoreleased<YKButton>([&](YKButton& button) { return button.initWithFile(file, true); });
}

// The centre comes from the content size at the time of the call: a 200 by 80 button puts the
// label at (100, 40). At z 1 the label draws above the nine-slice picture, which sits in the same
// node at the default order.
void YKButton::attachTitle(engine::Label* label) {
    _titleLabel = label;
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    getProtectedNode()->addChild(label, 1);
}

void YKButton::checkLabelControl() {
    if (_titleLabel) return;
    engine::Label* label = engine::Label::create();
    if (!label) return;
    // The empty label takes the system font at its default size.
    label->setSystemFontSize(label->getSystemFontSize());
    label->setVisible(false);
    attachTitle(label);
}

void YKButton::setTitle(const char* text) {
    checkLabelControl();
    if (!_titleLabel) return;
    _titleLabel->setString(text ? text : "");
    _titleLabel->setVisible(text && *text);
}

void YKButton::setTitle(const char* text, const char* fontFile, float size, const engine::Color3B& color) {
    // An existing label is left untouched, its text included, so this overload only has an effect
    // before any call that makes a label, such as setTitleColor.
    if (_titleLabel) return;
    engine::Label* label =
        engine::Label::createWithTTF(text ? text : "", fontFile ? fontFile : "", size, engine::Size::ZERO,
                                     engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    if (!label) return;
    label->setTextColor(engine::Color4B(color, 255));
    attachTitle(label);
}

void YKButton::setTitleSystemFont(const char* text, const char* fontName, float size, const engine::Color3B& color) {
    if (_titleLabel) return;
    engine::Label* label =
        engine::Label::createWithSystemFont(text ? text : "", fontName ? fontName : "", size, engine::Size::ZERO,
                                            engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    if (!label) return;
    label->setTextColor(engine::Color4B(color, 255));
    attachTitle(label);
}

void YKButton::setTitleFont(const char* fontFile) {
    checkLabelControl();
    if (!_titleLabel) return;
    engine::TTFConfig config = _titleLabel->getTTFConfig();
    config.fontFilePath = fontFile ? fontFile : "";
    _titleLabel->setTTFConfig(config);
}

void YKButton::setTitleColor(const engine::Color3B& color) {
    checkLabelControl();
    if (_titleLabel) _titleLabel->setColor(color);
}

void YKButton::setTitleFontSize(float size) {
    checkLabelControl();
    if (!_titleLabel) return;
    engine::TTFConfig config = _titleLabel->getTTFConfig();
    // An empty font path marks a label without a TTF font, whose size goes through the system font
    // setter instead of the TTF config.
    if (config.fontFilePath.empty()) {
        _titleLabel->setSystemFontSize(size);
        return;
    }
    // The fraction is cut off, not rounded: 24.7 becomes 24.
    config.fontSize = static_cast<float>(static_cast<int>(size));
    _titleLabel->setTTFConfig(config);
}

void YKButton::setClickAniType(ClickAniType type) {
    _clickAniType = type;
    // Before the button is running nothing more is needed, because onEnterTransitionDidFinish
    // makes the same call for type 2.
    if (type == 2 && isRunning()) setMoveAble(true);
}

void YKButton::setNormalAniType(NormalAniType type) {
    _normalAniType = type;
    if (isRunning()) playNormalAni();
}

void YKButton::onEnterTransitionDidFinish() {
    YKSpriteImageView::onEnterTransitionDidFinish();
    // The scale must be saved before the idle animation starts, since playNormalAni computes its
    // targets from the saved scale.
    saveCurrentScale();
    playNormalAni();
    if (_clickAniType == 2) setMoveAble(true);
}
