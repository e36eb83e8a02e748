#pragma once

#include <string>
#include <vector>

// The game's return reminders: seven local notifications for the week after
// the player leaves, handed to the Java side over the bridge, and removed
// when the player comes back. Main thread only.
class KTLocalNotification {
public:
    KTLocalNotification() = delete;

    // Tells the Java side that the game uses local notifications.
    static void registerNotification();
    // Removes every scheduled local notification.
    static void clearLocalNotification();
    // Schedules the reminders 2 to 8 from the current local time.
    static void setLocalNotification();

    // Seconds from the local time t (local wall-clock seconds counted as if
    // they were UTC, so t mod 86400 is the time of day) to reminder `index`.
    static int getNotificationDelay(long t, int index);
    // The reminder's text from the message table: one of its "|||"
    // variants, chosen at random; "" without a row.
    static std::string getNotificationMessage(int index);

    // The variants of a text: each piece before a "|||" (also an empty
    // one), and the piece after the last "|||" when it is not empty; a
    // text without "|||" is its only variant.
    static std::vector<std::string> splitVariants(const std::string& text);
    // The current local wall-clock time in seconds counted as if it were UTC.
    static long localWallClockSeconds();
};
