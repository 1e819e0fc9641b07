#include "manifests/weighing_scale.h"

#include "platform/serial/serial_error.h"

namespace despatchly::manifests {

namespace {

constexpr char kRequest = 0x11;  // DC1
constexpr std::size_t kShortestReply = 4;
constexpr std::size_t kWeightLength = 7;

} // namespace

std::string CutScaleReply(std::string_view reply, int scaleType) {
    if (reply.size() < kShortestReply)
        return {};
    if (scaleType == 1)
        return std::string(reply.substr(0, kWeightLength));
    if (scaleType == 2) {
        const std::size_t plus = reply.find('+');
        return plus == std::string_view::npos ? std::string() : std::string(reply.substr(plus, kWeightLength));
    }
    return {};
}

void WeighingScale::open(int portNumber, const std::string& lineSettings, const serial::PortMap& ports) {
    port_.open(portNumber, serial::LineSettings::parse(lineSettings), ports);
}

void WeighingScale::request() {
    if (!port_.isOpen())
        return;
    try {
        port_.discardBuffers();
        port_.write(std::string_view(&kRequest, 1));
    } catch (const serial::SerialError&) {
        // A scale that went away gives empty readings; the weight test then
        // refuses the line.
        port_.close();
    }
}

std::string WeighingScale::reply(int scaleType) {
    if (!port_.isOpen())
        return {};
    try {
        return CutScaleReply(port_.readAvailable(), scaleType);
    } catch (const serial::SerialError&) {
        port_.close();
        return {};
    }
}

} // namespace despatchly::manifests
