/*
 * Passes the upload queue's state to an animator and its percentage to a label, and turns a click
 * into a retry, which has no effect while an attempt is running.
 */
#include "upload/upload_spooling_indicator.h"

#include <fmt/format.h>

#include "upload/upload_spooler.h"

using Vantle::Networking::SpoolState;
using Vantle::Networking::UploadSpooler;

void UploadSpoolingIndicator::WhenStarted() {
    // The spooler sets its instance when it wakes, so it must have woken before this runs.
    UploadSpooler::instance->OnStateChange.Add(*this, [this](SpoolState state) {
        if (!animator) return;
        if (state == SpoolState::Error) {
            animator->SetTrigger("Pause");
        } else {
            animator->SetTrigger(state == SpoolState::Processing ? "Processing" : "Idle");
        }
    });
    UploadSpooler::instance->OnProgress.Add(*this, [this](std::int64_t, std::int64_t, int percent) {
        percentage->setText(fmt::format("{}%", percent));
    });
}

void UploadSpoolingIndicator::OnPauseButtonClick() {
    UploadSpooler::instance->Retry();
}

void UploadSpoolingPercentage::Reset() {
    if (percentage_) percentage_->setText("0%");
}
