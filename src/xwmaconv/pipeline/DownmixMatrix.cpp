/*
 * Builds a table of averaging weights, dealing the input channels out to the outputs in turn.
 */
#include "xwmaconv/pipeline/DownmixMatrix.h"

namespace tembrix::xwmaconv::pipeline {

std::vector<double> downmixMatrix(int inputChannels, int outputChannels) {
    std::vector<double> matrix(static_cast<std::size_t>(inputChannels * outputChannels), 0.0);
    for (int output = 0; output < outputChannels; ++output) {
        // Inputs output, output + outputChannels, ... feed this output.
        const int feeding = (inputChannels - output + outputChannels - 1) / outputChannels;
        // With three inputs and two outputs, output 0 takes inputs 0 and 2 at 0.5 each and output
        // 1 takes input 1 at 1.0.
        for (int input = output; input < inputChannels; input += outputChannels)
            matrix[static_cast<std::size_t>(output * inputChannels + input)] = 1.0 / feeding;
    }
    return matrix;
}

}  // namespace tembrix::xwmaconv::pipeline
