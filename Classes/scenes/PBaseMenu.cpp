// The scene base's popup menu and what it opens: the snapshot dialog and
// the information dialog.
#include "PBase.h"

#include <algorithm>
#include <string>

#include "Classes/app/Common.h"
#include "Classes/app/GameScale.h"
#include "Classes/config/CommonTemplate.h"
#include "Classes/config/ConfigLanguageSetting.h"
#include "Classes/config/MessageTemplate.h"
#include "Classes/scenes/Loading.h"
#include "Classes/scenes/TestGameMenu.h"
#include "library/dialog/KTModalDialog.h"
#include "library/popupmenu/KTPopupMenu.h"
#include "library/snapshot/KTSnapshotLayerJson.h"
#include "bridge/YKUtils.h"
#include "framework/button/YKButton.h"
#include "framework/layout/YKLayerJson.h"
#include "framework/nodes/YKSprite.h"
#include "engine/director/Director.h"
#include "engine/nodes/Label.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

bool PBase::s_debugApp = DEBUG_APP;

namespace {

constexpr int kTagCamera = 109;
constexpr int kTagRate = 111;
constexpr int kTagMoreGames = 125;
constexpr int kActionEmail = 2;
constexpr int kActionAppVersion = 18;
constexpr int kOverlayZ = 9000;
// In milliseconds; used by the camera item and the photos button, each under its own key.
constexpr long kClickThrottleMs = 2000;
constexpr const char* kAlbum = "Pebble Quest";

// A key without a row gives an empty string, so callers can set or join the result without a null
// check.
std::string message(const char* key) {
    const MessageTemplate* row = MessageTemplate::Tem(key);
    return row ? row->text : "";
}

std::string setting(const char* key) {
    const CommonTemplate* row = CommonTemplate::Tem(key);
    return row ? row->value : "";
}

// Shrinks a label so its scaled content fits the limit; never enlarges it.
void shrinkLabelToFit(engine::Label* label, const engine::Size& limit) {
    // The content size leaves out the label's own scale, so it is multiplied in to get the size
    // actually shown.
    const float width = label->getContentSize().width * label->getScaleX();
    const float height = label->getContentSize().height * label->getScaleY();
    if (width <= limit.width && height <= limit.height) return;
    // The tighter side decides. A 300 x 40 label in a 200 x 50 limit gets min(0.67, 1.25) = 0.67
    // and ends about 200 x 27. A side of zero counts as 1, which avoids dividing by zero.
    const float factor = std::min(width > 0 ? limit.width / width : 1.0f, height > 0 ? limit.height / height : 1.0f);
    // Both axes take the same factor on top of their current scale, so the label keeps its
    // proportions.
    label->setScale(label->getScaleX() * factor, label->getScaleY() * factor);
}

} // namespace

// Builds the menu once; later calls return at the first line. When creation fails popupMenu stays
// null, which is why the snapshot methods test it before use.
void PBase::initPopupMenu() {
    if (popupMenu) return;
    popupMenu = KTPopupMenu::create([this](engine::Node* node, YKTouchEvent* event) { onPopupMenuClick(node, event); });
    if (!popupMenu) return;
    popupMenu->setAutoCloseMenu(true);
    popupMenu->setMainButton("button/menu.png", visibleOrigin.x + 60, visibleRect.getMaxY() - 60,
                             KTToolbar::TAG_MENU_MAIN, 1.0f, nullptr, nullptr, 0, 0);
    // Collects the items, without the main button, so that one loop below can give them the same
    // click behaviour.
    std::vector<YKButton*> buttons;
    buttons.push_back(
        popupMenu->addHorizontalButton("button/home.png", KTToolbar::TAG_BACK_SECOND, 1.0f, nullptr, nullptr, 0));
    // Back leads to the game scene, so the game scene itself does not offer it; Home leads to the
    // welcome scene from everywhere.
    if (getGameNumber() != kGameNumberGame) {
        buttons.push_back(
            popupMenu->addHorizontalButton("button/back.png", KTToolbar::TAG_BACK, 1.0f, nullptr, nullptr, 0));
    }
    buttons.push_back(
        popupMenu->addVerticalButton("button/music_on.png", KTToolbar::TAG_MUSIC, 1.0f, nullptr, nullptr, 0));
    buttons.push_back(popupMenu->addVerticalButton("button/camera.png", kTagCamera, 1.0f, nullptr, nullptr, 0));
    const std::string store = YKUtils::getPlatformStoreName();
    // On these two stores the menu has no rating item.
    if (store != "Huawei_InTouch" && store != "China_Telecom") {
        buttons.push_back(popupMenu->addVerticalButton("button/rate.png", kTagRate, 1.0f, nullptr, nullptr, 0));
    }
    if (YKUtils::isMoreGameEnabled()) {
        buttons.push_back(
            popupMenu->addFixedVerticalButton("button/moregame.png", kTagMoreGames, 1.0f, nullptr, nullptr, 0));
    }
    for (YKButton* button : buttons) {
        // An item that could not be made is skipped and the rest of the menu still works.
        if (!button) continue;
        button->setClickAniType(2);
        button->noClickMoveEffect();
    }
    popupMenu->setMusicButtonFile("button/music_on.png", "button/music_off.png");
    popupMenu->saveCurrentPosition();
    topLayer->addChild(popupMenu, 1000);
}

// Picks the action by the tag given to the item in initPopupMenu. The music tag has no case here
// and ends in the default branch.
void PBase::onPopupMenuClick(engine::Node* node, YKTouchEvent*) {
    switch (node->getTag()) {
    case kTagMoreGames:
        // With the debug flag set, this item opens the scene test menu in place of the store's
        // list of games.
        if (s_debugApp) {
            TestGameMenu::show();
        } else {
            YKUtils::showMoreGameDialog(setting("Google:THIS_APP_ID").c_str(), YK_MORE_GAMES_SEARCH);
        }
        break;
    case KTToolbar::TAG_BACK:
        Common::sound.play("Common:button");
        Loading::gotoScene(kGameNumberGame, nullptr);
        break;
    case KTToolbar::TAG_BACK_SECOND:
        Common::sound.play("Common:button");
        Loading::gotoScene(kGameNumberWelcome, nullptr);
        break;
    case KTToolbar::TAG_MENU_MAIN: Common::sound.play("Common:button"); break;
    case kTagRate: showInfoDialog(); break;
    case kTagCamera:
        if (YKUtils::canClick("camera", kClickThrottleMs)) showSnapshot(nullptr);
        break;
    default: break;
    }
}

// Takes the menu, the banner backdrop and the ads off the screen before the capture.
// onSnapshotClosed brings them back when the dialog is closed.
void PBase::onSnapshotBefore() {
    if (popupMenu) popupMenu->setVisible(false);
    if (adBannerBackdrop) adBannerBackdrop->setVisible(false);
    YKUtils::hideAds();
    refreshAdBanner(0);
}

// Dresses the scene with an optional overlay and the app icon, captures it, opens the snapshot
// dialog on the picture and takes the decorations off again. The order matters: the decorations
// must be children of this node before the capture and are removed only after it. A null
// overlayFile means no overlay.
void PBase::showSnapshot(const char* overlayFile) {
    onSnapshotBefore();
    Common::sound.play("Common:camera");
    YKSprite* overlay = nullptr;
    if (overlayFile) {
        overlay = YKSprite::create(overlayFile, true);
        // The width is a divisor in the next line, so a picture without width is not scaled and
        // not added.
        if (overlay && overlay->getContentSize().width > 0) {
            // Fits the overlay to the visible width, and its height follows: a picture 1280 wide
            // on a visible width of 640 gets scale 0.5.
            overlay->setScale(visibleSize.width / overlay->getContentSize().width);
            overlay->setAnchorPoint(engine::Vec2::ZERO);
            overlay->setPosition(visibleOrigin);
            addChild(overlay, kOverlayZ);
        }
    }
    YKSprite* icon = YKSprite::create("appIcon.png", true);
    if (icon) {
        icon->setScale(TO_SCALE_HEIGHT);
        // Anchored at its bottom right corner, so the 20 point margins hold whatever the icon's
        // size.
        icon->setAnchorPoint(engine::Vec2(1, 0));
        icon->setPosition(engine::Vec2(visibleRect.getMaxX() - 20, visibleOrigin.y + 20));
        addChild(icon, kOverlayZ);
    }
    engine::Texture2D* captured = YKUtils::captureScreen(this, false);
    if (KTSnapshotLayerJson* dialog = KTSnapshotLayerJson::snapShow("game/json/snapshot.json", captured, nullptr, 0)) {
        // The handler keeps a plain pointer to this object, so this object has to live as long as
        // the dialog can report clicks.
        dialog->setOnButtonClick([this](engine::Node* node, YKTouchEvent* event) { onSnapshotClick(node, event); });
        dialog->setButtonLabelString("text1", message("snapshot:share"));
        dialog->setButtonLabelString("text2", message("snapshot:email"));
        dialog->setButtonLabelString("text3", message("snapshot:photos"));
    } else {
        // No dialog to close later: the menu and the backdrop come back now.
        if (popupMenu) popupMenu->setVisible(true);
        if (adBannerBackdrop) adBannerBackdrop->setVisible(true);
    }
    if (icon) icon->removeFromParent();
    // An overlay that was never added has no parent and is passed over. An overlay exists only
    // when overlayFile was given, so the key below is not null.
    if (overlay && overlay->getParent()) {
        overlay->removeFromParent();
        engine::TextureCache::getInstance()->removeTextureForKey(overlayFile);
    }
    // Runs whether or not the dialog could be opened.
    onSnapshotAfter();
}

// Turns the clicked node into its layout key and acts on it. Only "close" restores the menu and
// the ads; the share, email and photos buttons leave them hidden.
void PBase::onSnapshotClick(engine::Node* node, YKTouchEvent*) {
    KTSnapshotLayerJson* dialog = nullptr;
    // The handler receives only the clicked node, so the dialog is found by climbing the parents.
    // The climb ends at the first snapshot dialog, or with null at the top of the tree.
    for (engine::Node* n = node; n && !dialog; n = n->getParent()) dialog = dynamic_cast<KTSnapshotLayerJson*>(n);
    const char* found = dialog ? dialog->getLayerJson()->getSubKeyByNode(node) : nullptr;
    // A missing key becomes "", which matches no branch, so the click does nothing.
    const std::string key = found ? found : "";
    if (key == "button1") {
        Common::sound.play("Common:button");
        const std::string path = YKUtils::saveLastScreenShot(false, false);
        YKUtils::sharePhoto(path.c_str(), "", YK_SNAPSHOT_SHARE_APP_ID);
    } else if (key == "button2") {
        Common::sound.play("Common:button");
        std::string text = setting("Google:EMAIL_SHARE");
        const std::string url = setting("Google:THIS_APP_STORE_URL_LONG");
        // Puts the store address in place of each "%s" and resumes after the inserted text, so a
        // "%s" inside the address is not replaced again. With "Get %s!" and "abc" the match is at
        // 4, the text becomes "Get abc!" and the search goes on at 7.
        for (size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + url.size())) {
            text.replace(at, 2, url);
        }
        // The path of the saved picture follows the text directly; no separator is added here, so
        // one has to come from the configured text.
        YKUtils::callaction_void(kActionEmail, (text + YKUtils::saveLastScreenShot(false, false)).c_str());
    } else if (key == "button3") {
        if (YKUtils::canClick("photos", kClickThrottleMs)) {
            Common::sound.play("Common:button");
            YKUtils::saveLastScreenShotToSystemAlbum(kAlbum, false, false);
        }
    } else if (key == "close") {
        Common::sound.play("Common:close");
        onSnapshotClosed();
    }
}

// The counterpart of onSnapshotBefore: shows what that hid, then asks for the interstitial that
// follows a snapshot.
void PBase::onSnapshotClosed() {
    if (popupMenu) popupMenu->setVisible(true);
    if (adBannerBackdrop) adBannerBackdrop->setVisible(true);
    showGameAds();
    Common::showChartBoost(kYKChartboostAfterSnapshot, true, false);
}

void PBase::showInfoDialog() {
    Common::sound.play("Common:popup");
    YKLayerJson* layout = YKLayerJson::create("game/json/infoDialog.json");
    if (!layout) return;
    // Lets the anchor set in the next line count for the position, so the layout's middle lands in
    // the middle of the window.
    layout->setIgnoreAnchorPointForPosition(false);
    layout->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layout->setPosition(engine::Vec2(winSize.width / 2, winSize.height / 2));
    // Optional: its content size is the space each label may fill. Without it the labels keep
    // their size.
    engine::Node* limit = layout->getSubNode("text_limited");
    for (const char* key : {"contact_us", "like_us", "rate_us"}) {
        engine::Node* row = layout->getSubNode(key);
        auto* label = row ? dynamic_cast<engine::Label*>(row->getChildByName("text")) : nullptr;
        // A row that is missing, or whose "text" child is not a label, is left as the layout made
        // it.
        if (!label) continue;
        // The text goes in before the shrinking because the label's size depends on it. The
        // message key is the row's key behind "info:", such as "info:rate_us".
        label->setString(message((std::string("info:") + key).c_str()));
        if (limit) shrinkLabelToFit(label, limit->getContentSize());
    }
    KTModalDialog* dialog = KTModalDialog::create(layout, true);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!dialog || !running) return;
    for (const char* key : {"close", "like_us", "contact_us", "rate_us"}) {
        // The same handler serves all four nodes and asks the layout which key was clicked; an
        // unknown node gives "", which onInfoDialogClick ignores.
        layout->setSubNodeOnClick(key, [this, dialog, layout](engine::Node* node, YKTouchEvent*) {
            const char* found = layout->getSubKeyByNode(node);
            onInfoDialogClick(dialog, found ? found : "");
        });
    }
    running->addChild(dialog);
    dialog->show(KTModalDialogAnimationPop);
}

// Only "close" closes the dialog; the other keys start their action and leave it open.
void PBase::onInfoDialogClick(KTModalDialog* dialog, const std::string& key) {
    if (key == "close") {
        Common::sound.play("Common:close");
        dialog->close(KTModalDialog::CLOSE_AS_OPENED);
    } else if (key == "like_us") {
        Common::sound.play("Common:button");
        const bool chinese = ConfigLanguageSetting::instance()->getCurLanguage() == engine::LanguageType::CHINESE;
        YKUtils::openURL(chinese ? YK_SOCIAL_PAGE_CN : YK_SOCIAL_PAGE);
    } else if (key == "contact_us") {
        Common::sound.play("Common:button");
        // The app version, fetched over the bridge, is appended to the feedback text before it
        // goes to the email action.
        const std::string text = setting("Google:EMAIL_FEEDBACK") + YKUtils::callaction_retstr(kActionAppVersion, "");
        YKUtils::callaction_void(kActionEmail, text.c_str());
    } else if (key == "rate_us") {
        Common::sound.play("Common:button");
        YKUtils::promptForRating(nullptr, "", setting("Google:THIS_APP_STORE_URL").c_str(), false);
    }
}
