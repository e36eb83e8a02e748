#pragma once

#include <jni.h>

// The bridge's one native callback: the Java class "yk/utils/YKUtils"
// declares it as `native void cppcallback(int value, String text, int action)`.
// The host binds it with RegisterNatives; on a device the JVM finds it by name.
extern "C" JNIEXPORT void JNICALL Java_yk_utils_YKUtils_cppcallback(JNIEnv* env, jclass cls, jint value, jstring text,
                                                                    jint action);
