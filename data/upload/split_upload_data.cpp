#include "data/upload/split_upload_data.h"

#include "core/error_report.h"
#include "core/language.h"
#include "core/message_box.h"
#include "core/options.h"
#include "core/wait_box.h"
#include "data/dataset.h"
#include "data/upload/memory_image.h"
#include "data/upload/upload_hooks.h"
#include "platform/clock.h"

namespace {
// Head of the reply before the image, and the CRC after it.
constexpr int ReplyHeadBytes = 4;
constexpr int ReplyCrcBytes = 2;
// The wait box's marker moves once every this many samples.
constexpr int SamplesPerStep = 20;
} // namespace

bool SplitUploadData(const QByteArray& reply) {
    return Trapped("SplitUploadData", false, [&] {
        const qsizetype imageBytes = reply.size() - ReplyHeadBytes - ReplyCrcBytes;
        const QByteArrayView image = imageBytes > 0
                                         ? QByteArrayView(reply).sliced(ReplyHeadBytes, imageBytes)
                                         : QByteArrayView();
        WaitBoxScope wait(ResString(39));
        const QDateTime now = CurrentClock().Now();
        UnpackedImage unpacked = UnpackMemoryImage(image, now);
        if (unpacked.Refusal != ImageRefusal::None) {
            MessBox(ResString(3032), QString(), -1, -1);
            return false;
        }
        // An image without a readable start time: only the user can say when the session
        // started. Every sample time, stop, warning and saved file would carry a start
        // made up from erased bytes, so without an answer the image is not taken at all;
        // the recording is still in the instrument for another download.
        if (unpacked.StartUnreadable) {
            // The question and the message stand alone: the wait box comes back once the
            // start is given.
            HideWaitBox();
            const QDateTime answer =
                UploadHook().AskStartDate ? UploadHook().AskStartDate() : QDateTime();
            if (!answer.isValid() || answer == NoDateAnswer()) {
                MessBox(ResString(3990), QString(), 1, -1);
                return false;
            }
            ShowWaitBox(ResString(39));
            unpacked = UnpackMemoryImage(image, now, answer);
        }
        // The box's marker shows that the program works on.
        for (qint32 i = SamplesPerStep; i <= unpacked.Data.NumSamples; i += SamplesPerStep)
            StepWaitBox(1);

        RecomputeStatistics(unpacked.Data);
        ReplaceCurrentData(std::move(unpacked.Data));
        return true;
    });
}
