#include "invoicing/faturamento/f_documentos_inconsistentes.h"

#include "frame/korva_clausula_in.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faturamento_queries.h"
#include "platform/ui/form_classes.h"

namespace korva::invoicing {

namespace {

constexpr int kChaveRomaneiosPainel = 99;

struct Coluna {
  const char* campo;
  const char* titulo;
};

constexpr Coluna kColunas[] = {
    {"MODELO", "Mod"},
    {"ESPECIE", "Esp"},
    {"SERIE", "Série"},
    {"NUMERO_DOCUMENTO", "Documento"},
    {"SEQUENCIAL_ROMANEIO", "Romaneio"},
    {"SITUACAO_NOTA", "Situação"},
    {"MODO", "Modo"},
    {"REENTREGA", "Reentrega"},
    {"CODIGO_ENTIDADE_DEST", "Destinatário"},
    {"NOME_DEST", "Razão Social"},
    {"DATA_EMISSAO", "Emissão"},
};

}  // namespace

KORVA_REGISTER_FORM(TF_DocumentosInconsistentes);

TF_DocumentosInconsistentes::TF_DocumentosInconsistentes(TComponent* owner) : TF_Consult_Form5(owner) {
  Caption = "Documentos Inconsistentes";
  B_Localiza->Caption = "Exibir Notas";
  B_Localiza->Hint = "Exibir as notas inconsistentes na tela principal";
  b_detalhe->Visible = false;
  b_imprime->Visible = false;

  Q_DocumentosInconsistentes.Name = "Q_DocumentosInconsistentes";
  Q_DocumentosInconsistentes.SQL.SetText(kSqlDocumentosInconsistentes);
  DS_DocumentosInconsistentes.Name = "DS_DocumentosInconsistentes";
  DS_DocumentosInconsistentes.SetDataSet(&Q_DocumentosInconsistentes);

  cxGrid_Documentos = Add<TGridView>("cxGrid_Documentos");
  cxGrid_Documentos->Align = alClient;
  cxGrid_Documentos->SetDataSource(&DS_DocumentosInconsistentes);
  for (const Coluna& coluna : kColunas) {
    TGridColumn* column = Add<TGridColumn>(std::string("cxGrid_Documentos") + coluna.campo, cxGrid_Documentos);
    column->FieldName = coluna.campo;
    column->Caption = coluna.titulo;
    column->Editing = false;
  }
}

const std::vector<std::string>& TF_DocumentosInconsistentes::Blocos() {
  static const std::vector<std::string> blocos = {
      "CRITERIO-DATA-SAIDA",  "CRITERIO-EMISSAO-NORMAL",          "CRITERIO-FATURADO",
      "CRITERIO-FATURADO-02", "CRITERIO-AUTORIZADO",              "CRITERIO-DIGITACAO",
      "CRITERIO-PROCESSAMENTO", "CRITERIO-CONTINGENCIA",          "CRITERIO-CONTINGENCIA-ANTERIORES",
      "CRITERIO-EMISSAO-CONTINGENCIA", "CRITERIO-DENEGADO",       "CRITERIO-CANCELADA"};
  return blocos;
}

void TF_DocumentosInconsistentes::B_LocalizaClick(TObject* Sender) {
  TF_Consult_Form5::B_LocalizaClick(Sender);
  data::Query& documentos = Q_DocumentosInconsistentes;
  LimpaClausulaIn(kChaveRomaneiosPainel);
  for (documentos.First(); !documentos.Eof(); documentos.Next())
    InsereClausulaIn(kChaveRomaneiosPainel, documentos.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant());
  documentos.First();
  if (F_Faturamento != nullptr) {
    TF_Faturamento& tela = *F_Faturamento;
    for (TCheckBox* estado : {tela.cbPendentes, tela.cbAptosFaturar, tela.cbFaturados, tela.cbAutorizados})
      estado->SetChecked(true);
    tela.SetexibindoNotasPaineis(true);
    tela.B_Localiza->Click();
    tela.SetexibindoNotasPaineis(true);
    tela.DataInicial->SetDate(documentos.FieldByName("MENOR_DATA").AsDateTime());
    tela.DataFinal->SetDate(documentos.FieldByName("MAIOR_DATA").AsDateTime());
  }
  Close();
}

}  // namespace korva::invoicing
