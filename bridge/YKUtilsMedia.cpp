#include <algorithm>
#include <cmath>
#include <cstdio>

#include "YKBridgeText.h"
#include "YKUtils.h"

// Camera and album, voice recording and playback, and full-screen videos.

namespace {

constexpr int kActionCamera = 30;
constexpr int kActionStartRecord = 45;
constexpr int kActionStopRecord = 46;
constexpr int kActionPlayLast = 47;
constexpr int kActionStopPlaying = 48;
constexpr int kActionPlayVideo = 90;

std::string printed(const char* format, double v) {
    char text[64];
    const int n = std::snprintf(text, sizeof text, format, v);
    return n < 0 ? std::string() : std::string(text, std::min(static_cast<size_t>(n), sizeof text - 1));
}

int truncated(float v) {
    if (!std::isfinite(v) || std::fabs(v) >= 2.0e9f) return 0;
    return static_cast<int>(v);
}

// "x,y,w,h" of a design rectangle in screen pixels.
std::string screenRect(const engine::Rect& r) {
    return std::to_string(YKUtils::design2RuntimeX(truncated(r.origin.x), kYKAlignmentLeftBottom)) + "," +
           std::to_string(YKUtils::design2RuntimeY(truncated(r.origin.y), kYKAlignmentLeftBottom)) + "," +
           std::to_string(YKUtils::design2RuntimeW(truncated(r.size.width))) + "," +
           std::to_string(YKUtils::design2RuntimeH(truncated(r.size.height)));
}

} // namespace

void YKUtils::showARCamera(int value, const char* s, bool f1, bool f2, bool f3, bool f4, YKActionCallback cb, bool f5,
                           const char* extra) {
    using yk_bridge::flagText;
    const std::string text =
        yk_bridge::joinFields("|", {s, flagText(f1), flagText(f2), flagText(f3), flagText(f4), flagText(f5), extra});
    callaction_void_callback(kActionCamera, value, text.c_str(), std::move(cb));
}

void YKUtils::selectPhotoFromDeviceAlbum(int value, YKActionCallback cb, bool flag) {
    const std::string extra = std::string("OPEN_ALBUM,") + yk_bridge::flagText(flag);
    showARCamera(value, "", false, false, false, false, std::move(cb), false, extra.c_str());
}

void YKUtils::selectPhotoFromDeviceCamera(int value, YKActionCallback cb, bool flag) {
    const std::string extra = std::string("OPEN_CAMERA,") + yk_bridge::flagText(flag);
    showARCamera(value, "", false, false, false, false, std::move(cb), false, extra.c_str());
}

void YKUtils::talkingStartRecord(float a, float b, float c, bool flag, float d, int value, YKActionCallback cb) {
    const std::string text = printed("%f", a) + "," + printed("%f", b) + "," + printed("%f", c) + "," +
                             (flag ? "1" : "0") + "," + printed("%f", d);
    callaction_void_callback(kActionStartRecord, value, text.c_str(), std::move(cb));
}

void YKUtils::talkingStopRecord() { callaction_void(kActionStopRecord, ""); }

void YKUtils::talkingStartPlayLast(float a, int value, YKActionCallback cb) {
    callaction_void_callback(kActionPlayLast, value, printed("%f", a).c_str(), std::move(cb));
}

void YKUtils::talkingStopPlaying(bool flag) { callaction_void(kActionStopPlaying, yk_bridge::flagText(flag)); }

void YKUtils::playVideo(const char* path, YKActionCallback cb, const char* text, const engine::Rect& a,
                        const engine::Rect& b) {
    const std::string request = yk_bridge::joinFields("|", {path, text}) + "|" + screenRect(a) + "|" + screenRect(b);
    callaction_void_callback(kActionPlayVideo, 0, request.c_str(), std::move(cb));
}
