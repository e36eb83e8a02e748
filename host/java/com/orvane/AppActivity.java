package com.orvane;

import yk.utils.HostBridge;

/** The application's activity, reduced to the one static entry the native side calls. */
public final class AppActivity {
    private AppActivity() {}

    /** Analytics event for the social SDK; recorded as transport "facebook". */
    public static void logFacebookEvent(String name, String params) {
        HostBridge.onFacebookEvent(name, params);
    }
}
