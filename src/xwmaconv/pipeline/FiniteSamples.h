#pragma once

extern "C" {
#include <libavutil/frame.h>
}

namespace tembrix::xwmaconv::pipeline {

// Float samples that are not numbers become silence and infinite ones full scale, so that
// filtering and quantising only ever meet finite values. Other sample formats are left alone.
void makeSamplesFinite(AVFrame& frame);

}  // namespace tembrix::xwmaconv::pipeline
