#pragma once
// The SQL of the CT-e writer's tag queries. As for NF-e, every tag query aliases its columns with
// the field ids of the published CT-e layout (element name, "_", field number) and ends with a
// key column that is never written. Each query takes the parameter id_cte (the complement
// components: id_cte_complemento). The layout family follows the CT-e's modal version (the
// company's version when the CT-e has none): "3.00", "4.00", or any other (the 2.00 layout).
#include <string>

namespace korva::edoc::sql_tx2 {

// The CT-e header: one SELECT per layout family joined by UNION ALL, all with the same columns;
// parameters id_cte and hashCSRT.
const std::string& TagsCTe();

extern const char* const kTagsCTeInfNFe;
extern const char* const kTagsCTeInfOutros;
extern const char* const kTagsCTeCompPrest;
extern const char* const kTagsCTeCarga;
extern const char* const kTagsCTeSeguro;
extern const char* const kCTeDocAnteriorEmissor;
extern const char* const kCteDocAnterior;
extern const char* const kTagsCTeDocMultimodal;
extern const char* const kTagsCTeComplemento;
extern const char* const kTagsCTeComplementoCompPrest;
extern const char* const kTagsCTeValePedagio;
extern const char* const kTagsCTeVeiculos;
extern const char* const kTagsCTeMotoristas;
// The billing e-mails of the party that takes the service.
extern const char* const kEnvEmail;
// The company's CT-e settings (envia_hash_resp_tecnico and the stored CSRT) with the CT-e's key.
extern const char* const kParametrosCTe;
extern const char* const kGravarArquivoTX2CTe;

}  // namespace korva::edoc::sql_tx2
