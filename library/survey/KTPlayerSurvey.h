#pragma once

#include <functional>
#include <string>

#include "framework/nodes/YKLayer.h"

class KTModalDialog;
class YKLayerJson;

// Asks the player once for gender or age in a small dialog built from a
// layout file, sends the answer to the Java side as an analytics event and
// remembers in the key-value store that the question was answered. Each
// entry point calls the caller's done callback at once when the question
// was answered before or its dialog cannot be shown, and after the answer
// otherwise. Main thread only.
class KTPlayerSurvey : public YKLayer {
public:
    enum KTSurveyType {
        KTSurveyGender = 1,   // "survey/GenderSurvey.json"
        KTSurveyAgeGirls = 2, // "survey/AgeSurveyGirls.json"
        KTSurveyAgeKids = 3,  // "survey/AgeSurveyKids.json"
    };
    using DoneCallback = std::function<void()>;

    // The answered flags; both age layouts share one.
    static constexpr const char* KEY_GENDER = "playerSurveyGender";
    static constexpr const char* KEY_AGE = "playerSurveyAge";
    // The localized text shown for an age that cannot be.
    static constexpr const char* KEY_AGE_HINT = "age_survey_hint";

    // parent null: the running scene.
    static void showGenderDialog(const DoneCallback& done, engine::Node* parent = nullptr, int z = 0);
    static void showAgeDialogGirls(const DoneCallback& done, engine::Node* parent = nullptr, int z = 0);
    static void showAgeDialogKids(const DoneCallback& done, engine::Node* parent = nullptr, int z = 0);
    // The survey added at z and shown; null (and done called) when the type
    // is unknown, its layout does not load or there is no parent.
    static KTPlayerSurvey* showDialog(int type, const DoneCallback& done, engine::Node* parent = nullptr, int z = 0);

    using YKLayer::init;
    virtual bool init(int type, const DoneCallback& done);
    void show();
    // Plays "close", closes the dialog and calls the done callback.
    void closeMe();

    int getType() const { return _type; }
    YKLayerJson* getLayout() const { return _layout; }
    KTModalDialog* getDialog() const { return _dialog; }

protected:
    friend class engine::Creation;
    KTPlayerSurvey() = default;

private:
    static void showOnce(const char* answeredKey, int type, const DoneCallback& done, engine::Node* parent, int z);
    bool initGender();
    bool initAge();
    void onGenderButtonClick(engine::Node* node, YKTouchEvent* event);
    void onAgeButtonClick(engine::Node* node, YKTouchEvent* event);
    // One or two digits without a leading 0: what the number pad can enter.
    static bool isAge(const std::string& text);
    static void markAnswered(const char* key);

    int _type = 0;
    DoneCallback _done;
    YKLayerJson* _layout = nullptr;   // the dialog's content
    KTModalDialog* _dialog = nullptr; // a child of the survey
};
