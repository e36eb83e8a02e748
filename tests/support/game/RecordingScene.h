#pragma once

#include <string>
#include <vector>

#include "Classes/scenes/PBase.h"
#include "engine/base/CreateAutoreleased.h"

// A scene base of either game number that writes down the calls the scene
// base makes to its subclass: asking for its ads and the end of an
// interstitial.
class RecordingScene : public PBase {
public:
    using Lines = std::vector<std::string>;

    static RecordingScene* create(GameNumber number, Lines* calls) {
        return engine::createAutoreleased<RecordingScene>([](RecordingScene& s) { return s.init(); }, number, calls);
    }
    GameNumber getGameNumber() override { return _number; }
    void showGameAds() override { _calls->push_back("showGameAds"); }
    void doEventCharBoostSuccessCallBack() override { _calls->push_back("interstitial done"); }

private:
    friend class engine::Creation;
    RecordingScene(GameNumber number, Lines* calls) : _number(number), _calls(calls) {}

    GameNumber _number;
    Lines* _calls;
};
