/*
 * Downloads a recording that the instrument sends as numbered blocks and makes it the current data
 * set. The caller is asked first whether the current data may be replaced. Then ExchangeBlocks
 * runs under a wait box, passing each block to a callback that skips every odd-numbered copy and
 * feeds the rest to one BlockUnpacker. Each failure of the exchange gets one message after the
 * wait box. On success, the data set is given its end times and source, its statistics are
 * recomputed, and it replaces the current data before DataSetReplaced is emitted.
 */
#include "data/upload/tressil_download.h"

#include "core/error_report.h"
#include "core/language.h"
#include "core/message_box.h"
#include "core/program_events.h"
#include "core/wait_box.h"
#include "data/dataset.h"
#include "data/files/unsaved_data.h"
#include "data/upload/tressil_blocks.h"

namespace {
void tell(const QString& text) {
    MessBox(text, QString(), -1, -1);
}

// Why the download stopped at a block (numbered from 1 as the user counts them).
QString refusalText(BlockRefusal refusal, qint32 block) {
    switch (refusal) {
    case BlockRefusal::GapTooLong:
        return ResString(3747).arg(block);
    case BlockRefusal::NoStep:
        return ResString(3970).arg(block);
    default:
        // Every other refusal, including any added later, shows the text that also reports the
        // largest number of samples a block may hold.
        return ResString(3746).arg(block).arg(Blocks::MaxBlockSamples);
    }
}
} // namespace

bool DownloadTressilData() {
    return DownloadTressilData(BlockTimings());
}

bool DownloadTressilData(const BlockTimings& timings) {
    return Trapped("DownloadTressilData", false, [&] {
        // Asked before the instrument is read: a cancelled save cancels the download.
        if (!MayReplaceCurrentData())
            return false;
        BlockUnpacker unpacker;
        BlockRefusal refusal = BlockRefusal::None;
        BlockExchangeResult result;
        {
            // The wait box lives only in this block, so each message below appears after the
            // exchange has ended.
            WaitBoxScope wait;
            result = ExchangeBlocks(
                [&](qint32 block, QByteArrayView bytes) {
                    // The instrument sends every block twice: the second copy goes.
                    if (block % 2 != 0)
                        return true;
                    bool badDate = false;
                    // The last refusal is kept outside the callback so that refusalText can
                    // explain a Refused failure.
                    refusal = unpacker.SpacchettaBlocco(block, bytes, &badDate);
                    if (badDate)
                        tell(ResString(3986));
                    return refusal == BlockRefusal::None;
                },
                timings);
        }
        switch (result.failure) {
        case BlockFailure::None:
            break;
        case BlockFailure::PortClosed:
            tell(ResString(3983));
            return false;
        case BlockFailure::NoCountReply:
            tell(ResString(3984));
            return false;
        case BlockFailure::TooManyBlocks:
            tell(ResString(3745).arg(result.blocks).arg(Blocks::MaxBlocks));
            return false;
        case BlockFailure::BlockMissing:
            tell(ResString(3985));
            return false;
        case BlockFailure::Refused:
            // failedBlock counts from 0, and the message counts from 1 as the user does.
            tell(refusalText(refusal, result.failedBlock + 1));
            return false;
        }
        // When nothing was unpacked, the user is told and true is returned, but the current data
        // set is left as it was.
        if (result.blocks < 1 || !unpacker.Started()) {
            tell(ResString(3987));
            return true;
        }
        DataSet& data = unpacker.Data();
        // The stop time and the data end are both the time the next sample would have had, that
        // is, just after the last sample.
        data.StopDate = unpacker.NextSampleTime();
        data.DataEndDate = unpacker.NextSampleTime();
        data.DataSourceName = QStringLiteral("Tressil");
        data.StopReason = -1;
        RecomputeStatistics(data);
        ReplaceCurrentData(std::move(data));
        Events().DataSetReplaced();
        return true;
    });
}
