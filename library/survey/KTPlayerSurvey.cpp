/*
 * Builds a survey layer around a layout file, binds clicks to its buttons by node key and wraps
 * the layout in a modal dialog. The public entry points first look at a stored flag and open the
 * dialog only when it is unset. A click handler then turns the pressed node back into its key,
 * sends the answer, stores the flag and closes the dialog, which ends in the caller's callback.
 * The age variant keeps no number of its own: the text of the input label is the state that its
 * buttons read and change.
 */
#include "KTPlayerSurvey.h"

#include <cctype>

#include "library/dialog/KTModalDialog.h"
#include "bridge/YKUtils.h"
#include "framework/layout/YKLayerJson.h"
#include "engine/base/CreateAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* kLogTag = "KTPlayerSurvey";
constexpr uint8_t kMaskOpacity = 72;
constexpr float kInputFontSize = 40;
constexpr const char* kNumberPrefix = "number_";

const char* layoutOf(int type) {
    switch (type) {
    case KTPlayerSurvey::KTSurveyGender: return "survey/GenderSurvey.json";
    case KTPlayerSurvey::KTSurveyAgeGirls: return "survey/AgeSurveyGirls.json";
    case KTPlayerSurvey::KTSurveyAgeKids: return "survey/AgeSurveyKids.json";
    default: return nullptr;
    }
}

// Without an application object this is false, so the answer goes out under the English event
// name.
bool isChinese() {
    const engine::Application* application = engine::Application::getInstance();
    return application && application->getCurrentLanguage() == engine::LanguageType::CHINESE;
}

} // namespace

void KTPlayerSurvey::showGenderDialog(const DoneCallback& done, engine::Node* parent, int z) {
    showOnce(KEY_GENDER, KTSurveyGender, done, parent, z);
}

void KTPlayerSurvey::showAgeDialogGirls(const DoneCallback& done, engine::Node* parent, int z) {
    showOnce(KEY_AGE, KTSurveyAgeGirls, done, parent, z);
}

void KTPlayerSurvey::showAgeDialogKids(const DoneCallback& done, engine::Node* parent, int z) {
    showOnce(KEY_AGE, KTSurveyAgeKids, done, parent, z);
}

void KTPlayerSurvey::showOnce(const char* answeredKey, int type, const DoneCallback& done, engine::Node* parent,
                              int z) {
    // A flag that was never written reads as false and counts as unanswered. Both age entry points
    // pass the same key, so answering one of the age surveys also skips the other.
    if (!engine::KeyValueStore::getInstance()->getBoolForKey(answeredKey, false)) {
        showDialog(type, done, parent, z);
    } else if (done) {
        done();
    }
}

// Does not look at the answered flag, so a direct call asks again even after an answer.
KTPlayerSurvey* KTPlayerSurvey::showDialog(int type, const DoneCallback& done, engine::Node* parent, int z) {
    if (!parent) parent = engine::Director::getInstance()->getRunningScene();
    auto* survey =
        parent ? engine::createAutoreleased<KTPlayerSurvey>([&](KTPlayerSurvey& s) { return s.init(type, done); })
               : nullptr;
    if (!survey) {
        // The caller goes on as if the question had been answered.
        if (done) done();
        return nullptr;
    }
    parent->addChild(survey, z);
    survey->show();
    return survey;
}

// A false return leaves the callback to showDialog, which runs it in that case. The buttons are
// bound before the dialog is made, so a layout lacking one fails without a dialog.
bool KTPlayerSurvey::init(int type, const DoneCallback& done) {
    _type = type;
    _done = done;
    if (!YKLayer::init()) return false;
    const char* file = layoutOf(type);
    if (!file) {
        engine::log(engine::LOG_ERROR, kLogTag, "no survey of type %d", type);
        return false;
    }
    _layout = YKLayerJson::create(file);
    if (!_layout) {
        engine::log(engine::LOG_ERROR, kLogTag, "no layout \"%s\"", file);
        return false;
    }
    // Unknown types have already returned for want of a layout, so whatever is not the gender
    // survey here is one of the two age surveys.
    if (!(type == KTSurveyGender ? initGender() : initAge())) {
        engine::log(engine::LOG_ERROR, kLogTag, "layout \"%s\" lacks its buttons", file);
        return false;
    }
    const engine::Size winSize = engine::Director::getInstance()->getWinSize();
    // With the anchor respected and set to the middle, the position names the layout's centre: a
    // 960 x 640 window puts it at (480, 320).
    _layout->setIgnoreAnchorPointForPosition(false);
    _layout->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _layout->setPosition(engine::Vec2(winSize.width / 2, winSize.height / 2));
    _dialog = KTModalDialog::create(_layout, true);
    if (!_dialog) return false;
    _dialog->setMaskOpacity(kMaskOpacity);
    addChild(_dialog);
    return true;
}

// Needs a successful init, since _dialog is used unchecked.
void KTPlayerSurvey::show() { _dialog->show(KTModalDialogAnimationZoom); }

void KTPlayerSurvey::closeMe() {
    YKUtils::playEffect("close", false, 1.0f);
    _dialog->close(KTModalDialog::CLOSE_AS_OPENED);
    if (_done) {
        // The local copy keeps the callable alive even if the callback destroys this survey; no
        // member is touched after the call.
        DoneCallback done = _done;
        done();
    }
}

bool KTPlayerSurvey::initGender() {
    auto click = [this](engine::Node* node, YKTouchEvent* event) { onGenderButtonClick(node, event); };
    // Two separate statements, so that the second button is bound even when the first is missing.
    const bool girl = _layout->setSubNodeOnClick("girl_button", click, 2) != nullptr;
    const bool boy = _layout->setSubNodeOnClick("boy_button", click, 2) != nullptr;
    return girl && boy;
}

// Each button reports the other word: the node named "boy_button" carries
// the girl's picture and the other way round (see the survey layouts).
void KTPlayerSurvey::onGenderButtonClick(engine::Node* node, YKTouchEvent*) {
    const char* key = _layout->getSubKeyByNode(node);
    if (!key) return;
    const std::string name = isChinese() ? "genderCN" : "genderEN";
    // Example: "girl_button" on a device not set to Chinese sends "genderEN,boy".
    const std::string answer = std::string(key) == "boy_button" ? ",girl" : ",boy";
    YKUtils::callaction_void(43, (name + answer).c_str());
    // The flag is stored before closing because closeMe runs the callback: one that asks for the
    // same survey again then finds it answered.
    markAnswered(KEY_GENDER);
    closeMe();
}

bool KTPlayerSurvey::initAge() {
    engine::Node* deleteButton = _layout->getSubNode("delete_button");
    engine::Label* input = _layout->getSubLabel("age_input_label");
    if (!deleteButton || !input) return false;
    // The delete button shows only while the label holds a digit; the label starts empty, so it
    // starts hidden.
    deleteButton->setVisible(false);
    auto click = [this](engine::Node* node, YKTouchEvent* event) { onAgeButtonClick(node, event); };
    bool complete = _layout->setSubNodeOnClick("delete_button", click, 2) != nullptr;
    // The call stands left of && on purpose: with complete first, one missing button would
    // short-circuit and leave the later ones unbound.
    complete = _layout->setSubNodeOnClick("ok_button", click, 2) != nullptr && complete;
    for (int digit = 0; digit <= 9; ++digit) {
        complete = _layout->setSubNodeOnClick(kNumberPrefix + std::to_string(digit), click, 2) != nullptr && complete;
    }
    input->setSystemFontSize(kInputFontSize);
    input->setString("");
    return complete;
}

void KTPlayerSurvey::onAgeButtonClick(engine::Node* node, YKTouchEvent*) {
    const char* found = _layout->getSubKeyByNode(node);
    if (!found) return;
    const std::string key = found;
    engine::Label* input = _layout->getSubLabel("age_input_label");
    engine::Node* deleteButton = _layout->getSubNode("delete_button");
    const std::string text = input->getString();
    if (key == "ok_button") {
        // An empty or unfit entry shows the hint and leaves the dialog open, with nothing sent or
        // stored.
        if (!isAge(text)) {
            YKUtils::showMessage(YKUtils::getLocalizedString(KEY_AGE_HINT).c_str());
            return;
        }
        const std::string name = isChinese() ? "ageCN" : "ageEN";
        YKUtils::callaction_void(43, (name + "," + text).c_str());
        markAnswered(KEY_AGE);
        closeMe();
    } else if (key == "delete_button") {
        input->setString("");
        deleteButton->setVisible(false);
    } else if (key.rfind(kNumberPrefix, 0) == 0) {
        // Keeps the label at two digits without a leading 0: after "1" and "0" it reads "10" and a
        // third digit is ignored, while "0" on an empty label does nothing.
        if (text.size() >= 2 || (text.empty() && key == "number_0")) return;
        deleteButton->setVisible(true);
        // The digit is what follows the seven characters of the prefix: "number_5" after "2" gives
        // "25".
        input->setString(text + key.substr(std::char_traits<char>::length(kNumberPrefix)));
    }
}

// Accepts "1" to "99". The empty test comes first, so text[0] is read only when there is a
// character.
bool KTPlayerSurvey::isAge(const std::string& text) {
    if (text.empty() || text.size() > 2 || text[0] == '0') return false;
    for (char c : text) {
        // The cast matters because isdigit is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

void KTPlayerSurvey::markAnswered(const char* key) {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setBoolForKey(key, true);
    store->flush();
}
