#pragma once
// The endpoint a WSDL document gives for one port of one service (wsdl:service/wsdl:port/
// soap:address location), as a SOAP proxy built from a WSDL location finds its address.
#include <string>

#include "platform/net/http_client.h"

namespace korva::net {

// Fetches the WSDL at `wsdlUrl`; raises ENetError when it cannot be read and Exception when it
// has no such service and port.
std::string SoapEndpointFromWsdl(HttpClient& http, const std::string& wsdlUrl, const std::string& service,
                                 const std::string& port);

}  // namespace korva::net
