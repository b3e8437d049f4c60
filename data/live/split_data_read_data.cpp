/*
 * Each reply is decoded with the range full scales kept in the real-time set. The
 * DroppedReadingShown flag is shared with ClearDroppedReadingText, so the status line is cleared
 * only when a dropped-reading report is on it.
 */
#include "data/live/split_data_read_data.h"

#include "core/error_report.h"
#include "core/language.h"
#include "core/program_events.h"
#include "data/files/realtime_log.h"
#include "data/live/realtime_set.h"
#include "link/link_hooks.h"
#include "link/live_reading.h"

void SplitDataReadData(const QByteArray& reply) {
    Trapped("SplitDataReadData", [&] {
        RealTimeSetState& set = RealTimeSet();
        const LiveDecode decoded =
            DecodeLiveReply(reply, set.LowRangeFullScale, set.HighRangeFullScale);
        // A reply too short to decode carries no battery flag, so the battery picture stays as it
        // was; every other fault still updates it.
        if (decoded.Fault != LiveReplyFault::TooShort)
            emit Events().LiveBattery(decoded.Reading.BatteryLow);
        if (!decoded.Good()) {
            // Dropped whole: nothing of it is appended, logged or drawn.
            Events().StatusText(ResString(3860));
            set.DroppedReadingShown = true;
            return;
        }
        ClearDroppedReadingText();
        const LiveReading& r = decoded.Reading;
        AppendLiveReading(set, r.X, r.Y, r.Z, r.Res);
        if (RealTimeLogOpen() && !AppendRealTimeRecord(r.X, r.Y, r.Z))
            Events().StatusText(ResString(3861));
        emit Events().LiveReadingAdded();
    });
}

void ClearDroppedReadingText() {
    RealTimeSetState& set = RealTimeSet();
    if (!set.DroppedReadingShown)
        return;
    set.DroppedReadingShown = false;
    Events().StatusText(QString());
}
