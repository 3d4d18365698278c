// The probe's line protocol, one command line in, one answer line out (both without LF).
// Fields and items are separated by one TAB; text fields are raw bytes. A value is its
// 80-bit pattern in 20 lowercase hex digits, sign and exponent first.
//
//   convert TEXT                     -> error:0 value:HEX | error:N | fault:CLASS:MESSAGE
//   parse TEXT                       -> [box:MESSAGE] value:HEX | fault:CLASS:MESSAGE
//   text HEX                         -> text:TEXT
//   show UNIT RPAR RSER              -> Edit3:TEXT Edit7:TEXT
//   calc R1 R2 UNIT RPAR RSER        -> box:MESSAGE... [fault:CLASS:MESSAGE]
//                                       Edit3:TEXT Edit7:TEXT RPar:HEX RSer:HEX
//   anything else                    -> bad:REASON
// UNIT is MOhm, KOhm or Ohm. Before a calc both output fields hold "-".
#pragma once

#include <string>
#include <string_view>

namespace tarvik::tools {

std::string ProbeAnswer(std::string_view line);

}  // namespace tarvik::tools
