#include "YKUtils.h"
#include "YKUtilsSoundState.h"

#include <algorithm>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

using engine::AudioEngine;
using namespace yk_sound;

void YKUtils::addEffect(const std::string& key, const std::string& path) {
    if (!engine::FileUtils::getInstance()->isFileExist(path)) {
        engine::log(engine::LOG_DEBUG, "YKUtils", "%s: %s", "WARNING addEffect: Not found sound file", path.c_str());
        return;
    }
    s_effectKeyVector.push_back(key);
    s_effectVector.push_back(path);
    AudioEngine::preload(path);
}

void YKUtils::addEffect(const std::string& path) { addEffect(getEffectKeyByFileName(path), path); }

void YKUtils::addEffectOnce(const std::string& path) {
    const std::string key = getEffectKeyByFileName(path);
    if (getEffectIndexByKey(key) == -1) {
        addEffect(key, path);
    }
}

std::string YKUtils::getEffectKeyByFileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot < start) {
        return path.substr(start);
    }
    return path.substr(start, dot - start);
}

int YKUtils::getEffectIndexByKey(const std::string& key) {
    const auto it = std::find(s_effectKeyVector.begin(), s_effectKeyVector.end(), key);
    return it == s_effectKeyVector.end() ? -1 : static_cast<int>(it - s_effectKeyVector.begin());
}

std::string YKUtils::getEffectFileNameByKey(const std::string& key) {
    const int index = getEffectIndexByKey(key);
    return index == -1 ? std::string() : s_effectVector[static_cast<size_t>(index)];
}

void YKUtils::releaseEffect(const std::string& path) { AudioEngine::uncache(path); }

void YKUtils::releaseEffectByKey(const std::string& key) {
    const int index = getEffectIndexByKey(key);
    if (index != -1) {
        AudioEngine::uncache(s_effectVector[static_cast<size_t>(index)]);
    }
}

void YKUtils::clearAllEffectExcept(const std::vector<std::string>& keep) {
    size_t kept = 0;
    for (size_t i = 0; i < s_effectVector.size(); ++i) {
        if (std::find(keep.begin(), keep.end(), s_effectVector[i]) == keep.end()) {
            AudioEngine::uncache(s_effectVector[i]);
            continue;
        }
        if (kept != i) {
            s_effectVector[kept] = std::move(s_effectVector[i]);
            s_effectKeyVector[kept] = std::move(s_effectKeyVector[i]);
        }
        ++kept;
    }
    s_effectVector.resize(kept);
    s_effectKeyVector.resize(kept);
}

void YKUtils::clearAllEffectExceptList(std::initializer_list<const char*> keep) {
    std::vector<std::string> paths;
    for (const char* path : keep) {
        if (path == nullptr) {
            break;
        }
        paths.emplace_back(path);
    }
    clearAllEffectExcept(paths);
}

void YKUtils::clearEffect() { clearAllEffectExcept(std::vector<std::string>()); }

void YKUtils::clearAllEffect() { clearAllEffectExcept(std::vector<std::string>()); }
