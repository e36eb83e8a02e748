package yk.utils;

/**
 * The Java side of the native bridge, as the game expects to find it on Android.
 * On the desktop every request goes to {@link HostBridge}, which records it and
 * answers it the way a device would.
 */
public final class YKUtils {
    private YKUtils() {}

    /** A one-way request. */
    public static void cpp_actionvoid(int action, String text) {
        HostBridge.onVoid(action, text);
    }

    /** A request whose answer comes later through {@link #cppcallback}. */
    public static void cpp_actionvoid_callback(int action, int value, String text) {
        HostBridge.onCallback(action, value, text);
    }

    /** A synchronous query. */
    public static String cpp_action_retstring(int action, String text) {
        return HostBridge.onQuery(action, text);
    }

    /** The native side's one entry for replies; bound with RegisterNatives. */
    public static native void cppcallback(int value, String text, int action);
}
