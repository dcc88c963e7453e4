#pragma once
// The SQL of the CF-e-SAT client: the coupon with its settings and the tag queries of the CF-e
// TX2. The tag queries end with the constant column FIM ("#FIM TAGS#"): every column before it
// is a tag, none after it.
#include <string>

namespace korva::edoc::sql_sat {

// The coupon (parameter id_cupom) with its point of sale, company parameters, the company's
// document-service identity and the buyer's address parts.
extern const char* const kPdvCupom;
// The settings of one point of sale (parameter sequencial_pdv).
extern const char* const kParametroPdv;
// Header, items and payments (parameter P_ID_CUPOM).
const std::string& TagsSAT();
const std::string& TagsSatItem();
const std::string& TagsRecebCupom();

}  // namespace korva::edoc::sql_sat
