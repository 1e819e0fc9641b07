#pragma once

// The weighing scale on a serial port. A reading is asked for with one DC1
// byte (0x11) after both buffers are emptied; one second later whatever the
// scale answered is taken and the weight cut out of it by the scale's reply
// layout. The wait itself belongs to the caller (the screen waits on its
// timer, so the operator's keys are handled meanwhile).

#include "platform/serial/line_settings.h"
#include "platform/serial/port_map.h"
#include "platform/serial/serial_port.h"

#include <string>
#include <string_view>

namespace despatchly::manifests {

// The cut text of a reply: empty for fewer than 4 characters; layout 1 the
// first 7 characters; layout 2 the 7 characters from the first "+" (empty
// without one); any other layout empty.
std::string CutScaleReply(std::string_view reply, int scaleType);

class WeighingScale {
public:
    // Opens the port with the line settings; throws serial::SerialError when
    // the settings text, the port number or the device are refused.
    void open(int portNumber, const std::string& lineSettings, const serial::PortMap& ports = serial::PortMap());
    void close() noexcept { port_.close(); }
    bool isOpen() const { return port_.isOpen(); }

    // Empties both buffers and sends the request byte. Nothing happens on a
    // closed port.
    void request();
    // The cut reply of what has arrived since the request; empty on a closed
    // port or one whose device went away.
    std::string reply(int scaleType);

private:
    serial::SerialPort port_;
};

} // namespace despatchly::manifests
