#include "xwmaconv/codec/Mdct.h"

extern "C" {
#include <libavutil/mem.h>
}

#include <new>
#include <stdexcept>

namespace tembrix::xwmaconv::codec {
namespace {

float* allocateSamples(int count) {
    auto* buffer = static_cast<float*>(av_malloc(sizeof(float) * static_cast<size_t>(count)));
    if (buffer == nullptr) throw std::bad_alloc();
    return buffer;
}

}  // namespace

void Mdct::FreeBuffer::operator()(float* buffer) const {
    av_free(buffer);
}

Mdct::Mdct(int largest, int smallest, float scale)
    : scale_(scale), input_(allocateSamples(2 * largest)), output_(allocateSamples(largest)) {
    for (int b = largest; b >= smallest; b /= 2) plans_.push_back(Plan{b});
}

Mdct::~Mdct() {
    for (Plan& plan : plans_) av_tx_uninit(&plan.context);
}

// Plans are made on first use: a short clip often needs only one or two block lengths, and
// making a plan costs more than transforming a few blocks.
const Mdct::Plan& Mdct::planFor(int blockLen) {
    for (Plan& plan : plans_) {
        if (plan.blockLen != blockLen) continue;
        if (plan.context == nullptr && av_tx_init(&plan.context, &plan.transform, AV_TX_FLOAT_MDCT,
                                                  0, blockLen, &scale_, 0) < 0)
            throw std::bad_alloc();
        return plan;
    }
    throw std::logic_error("MDCT length not prepared");
}

void Mdct::forward(int blockLen, double* out) {
    const Plan& plan = planFor(blockLen);
    plan.transform(plan.context, output_.get(), input_.get(), sizeof(float));
    const float* coefs = output_.get();
    for (int k = 0; k < blockLen; ++k) out[k] = coefs[k];
}

}  // namespace tembrix::xwmaconv::codec
