#pragma once
// TF_Nota_Avulsa_Detalhe_Tributacao ("Tributação Nota Avulsa"): the record editor of one
// output-tax line of a manual invoice (korva_fis.tributacao_saida, the header's Q_Tributacao),
// with its CFOP, kind of tax, taxation type, base, rate and value. Its controls are bound to the
// header's DS_Tributacao; the header creates it once and opens it through NovoRegistro,
// AlteraRegistro and ExcluiRegistro; the defaults of a new line and the checks before posting
// are the header's.
#include "frame/bases/detail_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva::invoicing {

class TF_Nota_Avulsa_Detalhe_Tributacao : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Nota_Avulsa_Detalhe_Tributacao, TF_DetailGrid2)

 public:
  // `Q_UF`: the header's query of the UF stored on the note (parameter SEQUENCIAL_NOTA_SAIDA);
  // `Q_Nota_Saida`: the list's notes, whose current row is the note (SEQUENCIAL_NOTA_SAIDA,
  // CODIGO_EMPRESA, UF_EMPRESA).
  TF_Nota_Avulsa_Detalhe_Tributacao(TComponent* owner, data::DataSource& DS_Tributacao, data::Query& Q_UF,
                                    data::Query& Q_Nota_Saida);

  TDBEdit* DBEdit1;  // CODIGO_NATUREZA_OPERACAO
  TSpeedButton* b_nop;
  TDBText* DBText1;  // NOME_NATUREZA_OPERACAO
  TDBEdit* DBEdit3;  // CODIGO_TIPO_IMPOSTO
  TSpeedButton* b_imposto;
  TDBText* DBText3;  // DESCRICAO_TIPO_IMPOSTO
  // CODIGO_TIPO_TRIBUTACAO: "Tributado" 1, "Isentas" 2, "Outras" 3, "Substituição Tributária" 5.
  TDBRadioGroup* AdrockDBRadioGroup2;
  TLabel* Label4;
  TDBEdit* DBEdit4;  // BASE_CALCULO
  TDBEdit* DBEdit5;  // ALIQUOTA
  TDBEdit* DBEdit2;  // IMPOSTO_DEBITADO
  TDBEdit* DBEdit6;  // ALIQUOTA_ICMS_CORRESP
  TDBEdit* DBEdit7;  // OBSERVACOES

  void FormShow(TObject* Sender) override;
  // CFOPs of the note's kind of operation (within the state, to another state, abroad).
  void b_nopClick(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  // Tax kinds of the note company's country for outbound notes, ICMS, IPI, PIS, COFINS and ISS
  // excepted.
  void b_impostoClick(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  // A rate only for a charged line.
  void AdrockDBRadioGroup2Exit(TObject* Sender);
  void DBEdit5Exit(TObject* Sender);
  // The fields open by the taxation type and the kind of tax.
  void HabilitaDesabilita();

 private:
  data::DataSet& Linha() const;
  bool Editando() const;
  // Switches the item "Substituição Tributária" on or off (a selection on it moves to
  // "Tributado").
  void HabilitaSubstituicao(bool habilitada);

  data::DataSource& fonte_;
  data::Query& uf_;
  data::Query& nota_;
};

}  // namespace korva::invoicing
