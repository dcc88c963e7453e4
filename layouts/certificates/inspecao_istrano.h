#pragma once
// The Istrano forms' inspection mark: the fixed text the certificate and the transit guide print in
// the brand position when the note carries no brand, "SIF", a blank and the plant's registration
// number. It is the installation's (layouts.ini, key "istrano_inspection_mark"); an installation
// that has not set it prints "SIF " and the registration of the note's company.
#include <string>

#include "platform/data/query.h"

namespace korva::layouts {

std::string InspecaoPadraoIstrano(data::Query& relatorio);

}  // namespace korva::layouts
