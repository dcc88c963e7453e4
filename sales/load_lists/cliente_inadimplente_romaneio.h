#pragma once
// The overdue-customer check of an order joining a load list, as the order list and the invoicing
// screen's load-list tab both make it: with the company's VALIDA_CLIENTE_DEV_ROMANEIO on, a
// customer with a receivable due before today (species 'CO' or 'CA', not settled) or a returned
// post-dated cheque is let in only when the user confirms and a supervisor with the right
// PERMITE_CLIENTE_DEV_ROMANEIO logs in (checked against the database's accounts).
#include <string>

#include "platform/base/datetime.h"

namespace korva {
class TComponent;
}

namespace korva::sales {

// True when the order may join; `usuarioInclusao` and `dataInclusao` then say who let it in (the session user, or
// the supervisor who logged in) and when. Shows its own messages on a refusal.
bool ClienteInadimplenteLiberado(TComponent& owner, double codigoEmpresa, double codigoCliente, std::string& usuarioInclusao,
                                 TDateTime& dataInclusao);

}  // namespace korva::sales
