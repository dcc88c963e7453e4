#pragma once
// TF_CertificadoInspecaoAvulsa ("Certificado Inspeção Avulsa"): the host's form of the
// free-standing transit guide and sanitary certificate, as the avulso layouts see it. Its product
// rows and header texts are typed by hand, not taken from sales orders: the rows are kept in the
// session's temporary table through the cached updates of Q_Certificado_Avulsa, keyed by
// SEQUENCIAL_PRODUTO. Before a layout is called the host has typed the header, opened
// Q_Certificado_Avulsa and Q_Empresa and opened the print job of RDprint1; it closes the job
// afterwards. The layouts only read the form.
#include <string>

#include "layouts/notarel/certificado_inspecao.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/print/rdprint.h"

namespace korva {

class TF_CertificadoInspecaoAvulsa {
 public:
  TF_CertificadoInspecaoAvulsa();
  virtual ~TF_CertificadoInspecaoAvulsa() = default;
  TF_CertificadoInspecaoAvulsa(const TF_CertificadoInspecaoAvulsa&) = delete;
  TF_CertificadoInspecaoAvulsa& operator=(const TF_CertificadoInspecaoAvulsa&) = delete;

  TCertEdit Edit2;                        // "Consignatário:"
  TCertEdit Edit3{"PLACA: "};             // "Meio de Transporte:"
  TCertEdit Edit4;                        // "Destino:"
  TCertEdit Edit5{"00:00:00"};            // "Hora de Lacração do veículo:" as typed
  TCertEdit Edit6;                        // "Nº dop Lacre:"
  TCertEdit Edit7{"03"};                  // "Quantidade de via(s):" as typed
  // The typed product rows: SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO (the composition's,
  // else the product's certificate description, else its invoicing one), PESO, VOLUME,
  // NATUREZA, and PESO_TOTAL and VOLUME_TOTAL over all the typed rows.
  data::Query Q_Certificado_Avulsa;
  data::UpdateSql U_Certificado_Avulsa;   // writes the typed rows into the temporary table
  print::TRDprint RDprint1{"RDprint1"};
  TCertEdit Edit9{"1"};                   // "Série"
  TCertEdit Edit8;                        // "Nota Fiscal Nº "
  data::Query Q_Empresa;                  // the chosen company: DESCRICAO_CIDADE and the header defaults
  TCertEdit Edit10{"0"};                  // "Graus": the temperature
  TCertEdit Edit11{"GRAUS"};              // and its unit word
  TCertEdit Edit12;                       // "Ponto de Embarque:"
  TCertEdit Edit13;                       // "Remetente:"
  TCertEdit Edit14;                       // "Estabelecimento de Origem:"
  TCertEdit Edit15;                       // "Embarcador:"
  TCertMemo Memo1;                        // "Observação"

  // Each CR and LF among the first n characters (n the length of the trimmed text) becomes one
  // blank.
  std::string RemoveChar(const std::string& text) const;
};

}  // namespace korva
