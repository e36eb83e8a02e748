package yk.utils;

import java.io.FileInputStream;
import java.io.FileWriter;
import java.io.IOException;
import java.io.InputStream;
import java.io.PrintWriter;
import java.util.ArrayList;
import java.util.List;
import java.util.PriorityQueue;
import java.util.Properties;

/**
 * The desktop stand-in for the device side of the bridge.
 *
 * Queries are answered from a properties table ("ret.&lt;action&gt;=&lt;text&gt;").
 * Every request is recorded in memory (and in a log file when one is set).
 * Replies never go out inside a request: they are queued with a due time and
 * sent through {@link YKUtils#cppcallback} when the host calls
 * {@link #hostPump(long)} once per frame on its main thread. Due times follow
 * the clock value handed to hostPump, so runs are deterministic.
 *
 * Settings (all properties):
 *   ret.&lt;action&gt;        answer of a query
 *   reply.&lt;action&gt;      text of the reply to a request with callback (default "")
 *   delay.callback          ms before that reply (100)
 *   delay.interstitial.start / .end                ms before 119 / 120 (200 / 1500)
 *   delay.rewarded.start / .reward / .end          ms before 54 / 53 / 55 (200 / 1400 / 1500)
 *   ads.fail=1              interstitials fail (121), rewarded videos are never ready
 *   back.exits=1            the back-key request (16) is answered with 16 (quit)
 */
public final class HostBridge {
    private HostBridge() {}

    // Action numbers of the requests and replies this stand-in acts on.
    private static final int ACTION_BACK = 16;
    private static final int ACTION_SHOW_INTERSTITIAL = 31;
    private static final int ACTION_SHOW_FULLSCREEN = 42;
    private static final int ACTION_PLAY_REWARDED = 51;
    private static final int ACTION_REWARDED_READY = 52;
    private static final int ACTION_INTERSTITIAL_READY = 118;
    private static final int REPLY_REWARDED = 53;
    private static final int REPLY_REWARDED_STARTED = 54;
    private static final int REPLY_REWARDED_CLOSED = 55;
    private static final int REPLY_INTERSTITIAL_STARTED = 119;
    private static final int REPLY_INTERSTITIAL_CLOSED = 120;
    private static final int REPLY_INTERSTITIAL_FAILED = 121;

    private static final class Reply implements Comparable<Reply> {
        final long due;
        final long seq;
        final int value;
        final String text;
        final int action;

        Reply(long due, long seq, int value, String text, int action) {
            this.due = due;
            this.seq = seq;
            this.value = value;
            this.text = text;
            this.action = action;
        }

        @Override
        public int compareTo(Reply o) {
            if (due != o.due) return Long.compare(due, o.due);
            return Long.compare(seq, o.seq);
        }
    }

    private static Properties props = defaults();
    private static final List<String> records = new ArrayList<>();
    private static PriorityQueue<Reply> queue = new PriorityQueue<>();
    private static long nextSeq;
    private static long nowMs;
    private static boolean pumped;
    private static PrintWriter log;

    private static Properties defaults() {
        Properties p = new Properties();
        p.setProperty("ret.18", "1.0.0");
        p.setProperty("ret.33", "Desktop");
        p.setProperty("ret.36", "N");
        p.setProperty("ret.40", System.getProperty("java.io.tmpdir", "/tmp") + "/");
        p.setProperty("ret.52", "1");
        p.setProperty("ret.57", "N");
        p.setProperty("ret.64", "Y");
        p.setProperty("ret.78", "desktop");
        p.setProperty("ret.79", "0");
        p.setProperty("ret.93", "0");
        p.setProperty("ret.102", "{0,0}");
        p.setProperty("ret.104", "Y");
        p.setProperty("ret.105", "desktop-user");
        p.setProperty("ret.106", "Linux");
        p.setProperty("ret.107", "Desktop");
        p.setProperty("ret.118", "1");
        p.setProperty("reply.3", "1");
        p.setProperty("reply.27", "1");
        p.setProperty("delay.callback", "100");
        p.setProperty("delay.interstitial.start", "200");
        p.setProperty("delay.interstitial.end", "1500");
        p.setProperty("delay.rewarded.start", "200");
        p.setProperty("delay.rewarded.reward", "1400");
        p.setProperty("delay.rewarded.end", "1500");
        p.setProperty("ads.fail", "0");
        p.setProperty("back.exits", "0");
        return p;
    }

    // ---- requests (called by YKUtils and AppActivity) ----

    static synchronized void onVoid(int action, String text) {
        record("void", action, 0, text);
        switch (action) {
            case ACTION_SHOW_INTERSTITIAL:
            case ACTION_SHOW_FULLSCREEN:
                if (flag("ads.fail")) {
                    enqueue("delay.interstitial.start", 0, "", REPLY_INTERSTITIAL_FAILED);
                } else {
                    enqueue("delay.interstitial.start", 0, "", REPLY_INTERSTITIAL_STARTED);
                    enqueue("delay.interstitial.end", 0, "", REPLY_INTERSTITIAL_CLOSED);
                }
                break;
            case ACTION_PLAY_REWARDED:
                if (!flag("ads.fail")) {
                    enqueue("delay.rewarded.start", 0, "", REPLY_REWARDED_STARTED);
                    enqueue("delay.rewarded.reward", 1, "", REPLY_REWARDED);
                    enqueue("delay.rewarded.end", 0, "", REPLY_REWARDED_CLOSED);
                }
                break;
            case ACTION_BACK:
                if (flag("back.exits")) enqueue("delay.callback", 0, "", ACTION_BACK);
                break;
            default:
                break;
        }
    }

    static synchronized void onCallback(int action, int value, String text) {
        record("callback", action, value, text);
        enqueue("delay.callback", value, props.getProperty("reply." + action, ""), action);
    }

    static synchronized String onQuery(int action, String text) {
        record("retstring", action, 0, text);
        if (flag("ads.fail") && (action == ACTION_REWARDED_READY || action == ACTION_INTERSTITIAL_READY)) {
            return "0";
        }
        return props.getProperty("ret." + action, "");
    }

    /** Called by com.orvane.AppActivity.logFacebookEvent. */
    public static synchronized void onFacebookEvent(String name, String params) {
        record("facebook", 0, 0, (name == null ? "" : name) + "," + (params == null ? "" : params));
    }

    // ---- the host's side ----

    /**
     * Sends every reply due at nowMs, oldest first; returns how many went out.
     * Replies queued while these are delivered wait for a later pump.
     */
    public static int hostPump(long now) {
        List<Reply> due = new ArrayList<>();
        synchronized (HostBridge.class) {
            if (!pumped) {
                // Requests made before the first pump count their delay from it.
                PriorityQueue<Reply> rebased = new PriorityQueue<>();
                for (Reply r : queue) rebased.add(new Reply(r.due + now, r.seq, r.value, r.text, r.action));
                queue = rebased;
                pumped = true;
            }
            nowMs = now;
            while (!queue.isEmpty() && queue.peek().due <= now) due.add(queue.poll());
        }
        for (Reply r : due) {
            writeLog("reply " + r.action + " " + r.value + " " + r.text);
            try {
                YKUtils.cppcallback(r.value, r.text, r.action);
            } catch (Throwable t) {
                System.err.println("HostBridge: reply " + r.action + " failed: " + t);
            }
        }
        return due.size();
    }

    /** Replies waiting for their time. */
    public static synchronized int pendingReplies() {
        return queue.size();
    }

    public static synchronized void setProperty(String key, String value) {
        props.setProperty(key, value == null ? "" : value);
    }

    public static synchronized String getProperty(String key) {
        return props.getProperty(key, "");
    }

    /** Adds the settings of a properties file to the table; false when it cannot be read. */
    public static synchronized boolean loadProperties(String path) {
        try (InputStream in = new FileInputStream(path)) {
            props.load(in);
            return true;
        } catch (IOException | IllegalArgumentException e) {
            System.err.println("HostBridge: cannot read " + path + ": " + e.getMessage());
            return false;
        }
    }

    /** Also writes every request and reply to this file (appending); false when it cannot be opened. */
    public static synchronized boolean setLogFile(String path) {
        if (log != null) log.close();
        log = null;
        try {
            log = new PrintWriter(new FileWriter(path, true), true);
            return true;
        } catch (IOException e) {
            System.err.println("HostBridge: cannot open " + path + ": " + e.getMessage());
            return false;
        }
    }

    /** Every request so far, one per line: "transport action value text". */
    public static synchronized String recorded() {
        return String.join("\n", records);
    }

    public static synchronized int recordedCount() {
        return records.size();
    }

    /** Request i as "transport action value text", "" when out of range. */
    public static synchronized String recordedAt(int i) {
        return i >= 0 && i < records.size() ? records.get(i) : "";
    }

    /** Back to the start: default settings, no records, no replies, no log file. */
    public static synchronized void reset() {
        props = defaults();
        records.clear();
        queue.clear();
        nextSeq = 0;
        nowMs = 0;
        pumped = false;
        if (log != null) log.close();
        log = null;
    }

    // ---- helpers (called with the lock held) ----

    private static void record(String transport, int action, int value, String text) {
        String line = transport + " " + action + " " + value + " " + (text == null ? "" : text);
        records.add(line);
        writeLog("request " + line);
    }

    private static void enqueue(String delayKey, int value, String text, int action) {
        long due = (pumped ? nowMs : 0) + number(delayKey);
        queue.add(new Reply(due, nextSeq++, value, text, action));
    }

    private static boolean flag(String key) {
        String v = props.getProperty(key, "0").trim();
        return v.equals("1") || v.equalsIgnoreCase("true");
    }

    private static long number(String key) {
        try {
            return Math.max(0L, Long.parseLong(props.getProperty(key, "0").trim()));
        } catch (NumberFormatException e) {
            return 0L;
        }
    }

    private static void writeLog(String line) {
        synchronized (HostBridge.class) {
            if (log != null) log.println(line);
        }
    }
}
