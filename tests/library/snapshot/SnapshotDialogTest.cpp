// The screenshot dialog: the picture fitted into the game's layout, the
// opening and closing by its timelines, its buttons and its close callback.
#include "SnapshotFixture.h"

#include "library/toolbar/KTToolbar.h"
#include "engine/base/Log.h"
#include "engine/events/EventKeyboard.h"
#include "engine/nodes/Label.h"
#include "bridge/YKUtils.h"
#include "tests/support/PictureFiles.h"

namespace {

// A small layout with the dialog's required parts; `without` leaves one
// out, `animation` goes in front of the document's "ObjectData".
std::string smallLayout(const std::string& without = "", const std::string& animation = "") {
    // Gives the part with a trailing comma, or nothing when it is the one left out, so the parts
    // can simply be joined.
    auto part = [&](const std::string& name, const std::string& json) {
        return name == without ? std::string() : json + ",";
    };
    std::string children =
        part("bg", R"({"ctype": "SpriteObjectData", "Name": "bg", "Position": {"X": 150, "Y": 200},
                       "FileData": {"Path": "game/icon_common/snapshot_card.png"}, "Scale": {"ScaleX": 0.45, "ScaleY": 0.45}})") +
        part(
            "pic",
            R"({"ctype": "PanelObjectData", "Name": "pic", "Size": {"X": 200, "Y": 300}, "Position": {"X": 50, "Y": 60}})") +
        part("close", R"({"ctype": "SpriteObjectData", "Name": "close", "Position": {"X": 260, "Y": 360},
                          "FileData": {"Path": "game/icon_common/button_close.png"}})");
    // Takes off the comma after the last part, which JSON does not allow. There is always one to
    // remove, as a single name can leave out at most one of the three parts.
    children.pop_back();
    // Without "mainLayer" its children hang directly from the root layer. The other required parts
    // are still present, so the missing container is the only fault in the layout.
    const std::string main =
        without == "mainLayer"
            ? children
            : R"({"ctype": "PanelObjectData", "Name": "mainLayer", "Size": {"X": 300, "Y": 400}, "Children": [)" +
                  children + "]}";
    // `animation` is placed directly before "ObjectData", so a text that is not empty has to bring
    // its own comma at the end.
    return R"({"Content": {"Content": {)" + animation + R"("ObjectData": {"ctype": "LayerObjectData", "Name": "Layer",
             "Size": {"X": 300, "Y": 400}, "Children": [)" +
           main + "]}}}}";
}

engine::Node* sub(KTSnapshotLayerJson* dialog, const char* key) { return dialog->getLayerJson()->getSubNode(key); }

struct FitCase {
    const char* name;
    float windowWidth, windowHeight;
    int pictureWidth, pictureHeight;
};

// The window sizes and pictures the fitting is tried with.
class SnapshotFitTest : public SnapshotTest, public ::testing::WithParamInterface<FitCase> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() may be used
    // here. The window size has to be known this early because the base class takes it in its
    // constructor.
    SnapshotFitTest() : SnapshotTest(GetParam().windowWidth, GetParam().windowHeight) {}
};

} // namespace

TEST_P(SnapshotFitTest, PictureKeepsItsProportionsAndTheButtonsTheirLook) {
    const FitCase& c = GetParam();
    auto texture = picture(c.pictureWidth, c.pictureHeight);
    KTSnapshotLayerJson* dialog = open(texture.get());
    ASSERT_NE(dialog, nullptr);
    // Long enough for the flash of 0.25 s and the opening of 0.4 s. The boxes are measured only
    // after that, so that no animation is still changing them.
    run(1.0f);
    ASSERT_TRUE(dialog->isShown());

    // The picture fills "pic" and shows at the texture's proportions.
    const engine::Rect shown = worldBox(dialog->getPictureSprite());
    // World boxes include the scales of all parents, so this compares what is seen on screen and
    // not the sizes written in the layout.
    const engine::Rect area = worldBox(sub(dialog, "pic"));
    EXPECT_NEAR(shown.size.width, area.size.width, 0.5f);
    EXPECT_NEAR(shown.size.height, area.size.height, 0.5f);
    // The cast comes before the division; with two integers 768 / 1024 would be 0.
    EXPECT_NEAR(shown.size.width / shown.size.height, float(c.pictureWidth) / c.pictureHeight, 0.01f);
    // The close button and the share buttons are as wide as they are high,
    // as their pictures are.
    for (const char* key : {"close", "button1", "button2", "button3"}) {
        // The layer around these nodes is stretched to suit the picture, so they stay square only
        // if the stretch is undone on each of them.
        const engine::Rect box = worldBox(sub(dialog, key));
        EXPECT_NEAR(box.size.width / box.size.height, 1.0f, 0.01f) << key;
    }
    // The frame lies inside the window.
    const engine::Rect frame = worldBox(sub(dialog, "bg"));
    // On a window narrower or lower than the layout needs, the whole dialog has to shrink. Half a
    // point of tolerance allows for rounding.
    EXPECT_LE(frame.size.width, c.windowWidth + 0.5f);
    EXPECT_LE(frame.size.height, c.windowHeight + 0.5f);
    EXPECT_NEAR(frame.getMidX(), c.windowWidth / 2, 0.5f);
    EXPECT_NEAR(frame.getMidY(), c.windowHeight / 2, 0.5f);
}

// Both picture shapes are tried on a window with room for them, and each on one that is short of
// space: 500 wide for the portrait and 480 high for the landscape.
INSTANTIATE_TEST_SUITE_P(Pictures, SnapshotFitTest,
                         ::testing::Values(FitCase{"PortraitFits", 768, 1024, 768, 1024},
                                           FitCase{"LandscapeFits", 768, 1024, 1024, 768},
                                           FitCase{"PortraitOnANarrowWindow", 500, 1000, 768, 1024},
                                           FitCase{"LandscapeOnALowWindow", 800, 480, 1024, 768}),
                         [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST_F(SnapshotTest, LandscapePictureStretchesTheMainLayerVertically) {
    auto texture = picture(1024, 768);
    KTSnapshotLayerJson* dialog = open(texture.get());
    ASSERT_NE(dialog, nullptr);
    engine::Node* mainLayer = sub(dialog, "mainLayer");
    // "pic" is 510 x 640: the picture's scales are 510/1024 and 640/768.
    const float ratio = (510.0f / 1024) / (640.0f / 768);
    EXPECT_FLOAT_EQ(mainLayer->getScaleX(), 1.0f);
    EXPECT_NEAR(mainLayer->getScaleY(), ratio, 1e-4f);
    // The inverse, about 1.673, cancels the parent's scale: 0.598 * 1.673 = 1. A node added to the
    // main layer needs the same correction to keep its look.
    EXPECT_NEAR(sub(dialog, "close")->getScaleY(), 1.0f / ratio, 1e-3f);
    EXPECT_NEAR(sub(dialog, "button2")->getScaleY(), 1.0f / ratio, 1e-3f);
    EXPECT_EQ(sub(dialog, "close")->getTag(), KTToolbar::TAG_CLOSE);
}

TEST_F(SnapshotTest, MaskDarkensOnlyAfterTheFlashAndOverTheOpening) {
    auto texture = picture(768, 1024);
    KTSnapshotLayerJson* dialog = open(texture.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(openDialogs(), 1);
    engine::Node* card = sub(dialog, "content");
    // Still within the flash, so the mask is clear and the card hidden.
    run(0.15f); // the flash lasts 0.25 s
    EXPECT_EQ(dialog->getMaskLayer()->getOpacity(), 0);
    EXPECT_FALSE(card->isVisible());
    EXPECT_FALSE(dialog->isShown());
    run(0.2f); // the opening (0.4 s) has begun
    EXPECT_TRUE(card->isVisible());
    // 0.35 s in all, of which 0.1 s belong to the opening. The mask must be on its way, so only
    // the open range between 0 and the final 150 is checked and not an exact value.
    const int midway = dialog->getMaskLayer()->getOpacity();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 150);
    EXPECT_TRUE(takeCalls().empty());
    // Brings the total to 0.7 s, past the end of the opening at 0.65 s. Only now is "shown"
    // reported, and only once.
    run(0.35f);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"shown"});
    EXPECT_TRUE(dialog->isShown());
    EXPECT_EQ(dialog->getMaskLayer()->getOpacity(), 150);
}

TEST_F(SnapshotTest, CloseButtonClosesByTheTimelineAndReportsClose) {
    auto texture = picture(768, 1024);
    // The test reads the dialog after it has left the scene, so it needs a reference of its own.
    engine::RefPtr<KTSnapshotLayerJson> dialog(open(texture.get()));
    ASSERT_NE(dialog, nullptr);
    run(1.0f);
    // Drops the "shown" of the opening, so that the next check sees the tap alone.
    takeCalls();
    tap(sub(dialog.get(), "close"));
    // Both reports come with the tap and not at the end of the animation, and in this order. The
    // close button's click is passed on without its touch.
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"closed", "close null"}));
    run(0.1f); // the closing lasts 0.23 s
    const int fading = dialog->getMaskLayer()->getOpacity();
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 150);
    // Still counted as open while it fades, since it leaves the scene only later.
    EXPECT_EQ(openDialogs(), 1);
    tap(sub(dialog.get(), "button1")); // closing: nothing reacts, nothing falls through
    EXPECT_TRUE(takeCalls().empty());
    // 0.4 s since the tap, beyond the 0.23 + 0.1 = 0.33 s the closing and the wait take together.
    run(0.3f); // and 0.1 s after the timeline's end it is gone
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_EQ(dialog->getMaskLayer()->getOpacity(), 0);
    // The same kind of tap now reaches the button underneath, which shows that the dialog no
    // longer holds back touches.
    tap(384, 512);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"below"});
}

TEST_F(SnapshotTest, ShareButtonsReachTheCallbackWithTheirTouch) {
    auto texture = picture(768, 1024);
    KTSnapshotLayerJson* dialog = open(texture.get());
    ASSERT_NE(dialog, nullptr);
    run(1.0f);
    takeCalls();
    tap(sub(dialog, "button2"));
    // Unlike the close button, a share button hands on the touch itself.
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"button2 touch"});
    // The label under a button is part of its touch area.
    tap(sub(dialog, "text3"));
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"button3 touch"});
    // Sharing does not close the dialog; the caller has to do that if it is wanted.
    EXPECT_TRUE(dialog->isShown());
}

TEST_F(SnapshotTest, BackKeyPressesTheCloseButton) {
    // Set here because the test depends on it, whatever state the switch was left in.
    KTToolbar::setBackKeyEnabled(true);
    auto texture = picture(768, 1024);
    KTSnapshotLayerJson* dialog = open(texture.get());
    ASSERT_NE(dialog, nullptr);
    run(1.0f);
    takeCalls();
    view->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK);
    // The same two entries as for a tap on the button, so callers need no separate handling for
    // the key.
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"closed", "close null"}));
    run(0.5f);
    EXPECT_EQ(openDialogs(), 0);
}

TEST_F(SnapshotTest, LabelsTakeTheirTexts) {
    auto texture = picture(768, 1024);
    KTSnapshotLayerJson* dialog = open(texture.get());
    ASSERT_NE(dialog, nullptr);
    // Texts can be set straight after opening, before any frame has run. A name the layout lacks
    // is ignored and leaves the other labels alone.
    dialog->setButtonLabelString("text1", "Share it");
    dialog->setButtonLabelString("no such label", "ignored");
    EXPECT_EQ(dialog->getLayerJson()->getSubLabel("text1")->getString(), "Share it");
}

TEST_F(SnapshotTest, PictureFileIsShownAndKeptAsTheScreenshot) {
    ASSERT_TRUE(picture_files::write(temp.path() + "shot.png", 64, 48, {10, 200, 90, 255}));
    KTSnapshotLayerJson* dialog = KTSnapshotLayerJson::snapShow(kLayout, temp.path() + "shot.png");
    ASSERT_NE(dialog, nullptr);
    // The width is that of the file just written, so the picture really came from there.
    EXPECT_EQ(dialog->getPictureSprite()->getTexture()->getPixelsWide(), 64);
    // The same texture object is compared, not an equal copy: the dialog shows the very texture
    // that is kept as the last screenshot.
    EXPECT_EQ(YKUtils::getLastScreenShotTexture(), dialog->getPictureSprite()->getTexture());
}

// Timelines the layout lacks finish their step at once, so the dialog opens
// and goes away instead of staying on screen taking every touch.
struct MissingTimelineCase {
    const char* name;
    const char* animation;
};

class SnapshotMissingTimelineTest : public SnapshotTest, public ::testing::WithParamInterface<MissingTimelineCase> {};

TEST_P(SnapshotMissingTimelineTest, StepsFinishAtOnce) {
    writeFile("bare.json", smallLayout("", GetParam().animation));
    auto texture = picture(768, 1024);
    KTSnapshotLayerJson* dialog = open(texture.get(), "bare.json");
    ASSERT_NE(dialog, nullptr);
    // Already true before any time has passed: with nothing to play, the flash and the opening are
    // both over by the time the dialog is handed out.
    EXPECT_TRUE(dialog->isShown());
    // The mask is checked after one short run and must be at its full 150, without the gradual
    // darkening of a real opening.
    run(0.05f);
    EXPECT_EQ(dialog->getMaskLayer()->getOpacity(), 150);
    tap(sub(dialog, "close"));
    // The list holds no "shown", although no calls were taken before the tap.
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"closed", "close null"}));
    // The closing itself takes no time here, but the 0.1 s wait after it still applies, so the run
    // has to be longer than that.
    run(0.2f);
    EXPECT_EQ(openDialogs(), 0);
    tap(384, 512);
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"below"});
}

// Three ways to have nothing to play: no animation data at all, a list without the names the
// dialog uses, and the right names with equal start and end index, which gives them no length.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SnapshotMissingTimelineTest,
    ::testing::Values(MissingTimelineCase{"NoAnimation", ""},
                      MissingTimelineCase{"OtherAnimationsOnly",
                                          R"("Animation": {"Duration": 30, "Speed": 1.0, "Timelines": []},
                                             "AnimationList": [{"Name": "spin", "StartIndex": 0, "EndIndex": 30}],)"},
                      MissingTimelineCase{"EmptyTimelines",
                                          R"("Animation": {"Duration": 30, "Speed": 1.0, "Timelines": []},
                                             "AnimationList": [{"Name": "aniFlash", "StartIndex": 0, "EndIndex": 0},
                                                               {"Name": "aniShow", "StartIndex": 5, "EndIndex": 5},
                                                               {"Name": "aniClose", "StartIndex": 9, "EndIndex": 9}],)"}),
    [](const ::testing::TestParamInfo<MissingTimelineCase>& info) { return std::string(info.param.name); });

// A layout without a required part, or nothing to show, makes no dialog.
struct BadInputCase {
    const char* name;
    const char* without; // the part the layout lacks, or "" for all
    int pictureWidth;    // 0: no texture; -1: an empty one
};

class SnapshotBadInputTest : public SnapshotTest, public ::testing::WithParamInterface<BadInputCase> {};

TEST_P(SnapshotBadInputTest, CreatesNothingAndLogsOneLine) {
    const BadInputCase& c = GetParam();
    // An empty `without` matches no part, so the last two cases get a complete layout and fail
    // because of the picture alone.
    writeFile("partial.json", smallLayout(c.without));
    engine::RefPtr<engine::Texture2D> texture;
    // A width of 0 leaves the pointer null, which is the "NoPicture" case.
    if (c.pictureWidth > 0) texture = picture(c.pictureWidth, 100);
    if (c.pictureWidth < 0) {
        texture = engine::RefPtr<engine::Texture2D>(new engine::Texture2D());
        // `new` starts with one reference and the RefPtr adds another; releasing the first leaves
        // the RefPtr as the only owner. The texture has never been given an image.
        texture->release();
    }
    engine::LogCapture log;
    EXPECT_EQ(KTSnapshotLayerJson::snapShow("partial.json", texture.get()), nullptr);
    // A refusal is explained once, whichever part is missing, and no half-built dialog stays in
    // the scene.
    EXPECT_EQ(log.count("KTSnapshotLayerJson"), 1u);
    EXPECT_EQ(openDialogs(), 0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, SnapshotBadInputTest,
                         ::testing::Values(BadInputCase{"NoPic", "pic", 100},
                                           BadInputCase{"NoMainLayer", "mainLayer", 100},
                                           BadInputCase{"NoFrame", "bg", 100}, BadInputCase{"NoPicture", "", 0},
                                           BadInputCase{"EmptyPicture", "", -1}),
                         [](const ::testing::TestParamInfo<BadInputCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SnapshotTest, MissingLayoutCreatesNothing) {
    // A usable texture, so that the layout file is the only thing lacking.
    auto texture = picture(100, 100);
    engine::LogCapture log;
    EXPECT_EQ(KTSnapshotLayerJson::snapShow("game/json/no_such.json", texture.get()), nullptr);
    EXPECT_EQ(log.count("KTSnapshotLayerJson"), 1u);
    EXPECT_EQ(openDialogs(), 0);
}
