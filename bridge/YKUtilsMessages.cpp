#include "YKBridgeText.h"
#include "YKUtils.h"

// Message boxes and dialogs shown by the Java side.

namespace {

constexpr int kActionYesNo = 3;
constexpr int kActionMessage = 7;
constexpr int kActionThreeButtons = 27;
constexpr int kActionAward = 29;
constexpr int kActionForParent = 63;
constexpr int kActionVerification = 108;
// Request value of a message box whose answer nobody waits for.
constexpr int kNoAnswer = -1;

// msg, or title + "|" + msg when there is a title.
std::string titledMessage(const char* title, const char* msg) {
    return title ? yk_bridge::joinFields("|", {title, msg}) : yk_bridge::safeField(msg, "|");
}

} // namespace

void YKUtils::showMessageYesNo(const char* msg, int value, YKActionCallback cb) {
    showMessageYesNo(nullptr, msg, value, std::move(cb));
}

void YKUtils::showMessageYesNo(const char* title, const char* msg, int value, YKActionCallback cb) {
    callaction_void_callback(kActionYesNo, value, titledMessage(title, msg).c_str(), std::move(cb));
}

void YKUtils::showMessage(const char* msg) { showMessage(nullptr, msg); }

void YKUtils::showMessage(const char* title, const char* msg) {
    callaction_void_callback(kActionMessage, kNoAnswer, titledMessage(title, msg).c_str(), nullptr);
}

void YKUtils::showMessage3Button(const char* text, int value, YKActionCallback cb) {
    callaction_void_callback(kActionThreeButtons, value, text, std::move(cb));
}

void YKUtils::showMessage3Button(const char* title, const char* msg, const char* button1, const char* button2,
                                 const char* button3, int value, YKActionCallback cb) {
    std::string text = yk_bridge::joinFields("|", {title, msg, button1});
    for (const char* button : {button2, button3}) {
        if (button) text += "|" + yk_bridge::safeField(button, "|");
    }
    callaction_void_callback(kActionThreeButtons, value, text.c_str(), std::move(cb));
}

void YKUtils::showAwardDialog(const char* a, const char* b) {
    callaction_void(kActionAward, yk_bridge::joinFields("|", {a, b}).c_str());
}

void YKUtils::showForParentDialog(const char* a, const char* b) {
    callaction_void(kActionForParent, yk_bridge::joinFields("|", {a, b}).c_str());
}

void YKUtils::showVerificationDialog(int n) { callaction_void(kActionVerification, std::to_string(n).c_str()); }
