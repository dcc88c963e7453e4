// The inbound-invoice detail: the tab "Rateio de Frete" — the goods invoices whose freight the
// invoice on screen carries, linked and unlinked through the dialog TF_Nota_Entrada_Frete_Novo —
// and the group "Carta Frete" with the freight letter of the invoice's CT-e.
#include <string>

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/forms/toolbar_strip.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_frete_novo.h"

namespace korva::purchasing {

namespace {

// Each link with the goods invoice it names and that invoice's supplier.
constexpr const char* kSqlFreteNota = R"(SELECT FN.SEQUENCIAL_FRETE_NOTA_ENTRADA,
       FN.SEQUENCIAL_NOTA_FRETE,
       FN.SEQUENCIAL_NOTA_ENTRADA,
       N.NOTA_ENTRADA,
       N.SERIE,
       N.ESPECIE,
       N.DATA_ENTRADA,
       N.VALOR_TOTAL,
       F.RAZAO_SOCIAL,
       F.CODIGO_FORNECEDOR
  FROM korva_mat.FRETE_NOTA_ENTRADA FN
       LEFT JOIN korva_mat.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = FN.SEQUENCIAL_NOTA_ENTRADA
       LEFT JOIN korva_mat.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
 WHERE FN.SEQUENCIAL_NOTA_FRETE = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY FN.SEQUENCIAL_FRETE_NOTA_ENTRADA)";

constexpr const char* kSqlInsereFrete = R"(INSERT INTO korva_mat.FRETE_NOTA_ENTRADA
  (SEQUENCIAL_FRETE_NOTA_ENTRADA, SEQUENCIAL_NOTA_FRETE, SEQUENCIAL_NOTA_ENTRADA)
VALUES (:SEQUENCIAL_FRETE_NOTA_ENTRADA, :SEQUENCIAL_NOTA_FRETE, :SEQUENCIAL_NOTA_ENTRADA))";

constexpr const char* kSqlModificaFrete = R"(UPDATE korva_mat.FRETE_NOTA_ENTRADA
   SET SEQUENCIAL_FRETE_NOTA_ENTRADA = :SEQUENCIAL_FRETE_NOTA_ENTRADA,
       SEQUENCIAL_NOTA_FRETE = :SEQUENCIAL_NOTA_FRETE,
       SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 WHERE SEQUENCIAL_FRETE_NOTA_ENTRADA = :OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA)";

constexpr const char* kSqlExcluiFrete = R"(DELETE FROM korva_mat.FRETE_NOTA_ENTRADA
 WHERE SEQUENCIAL_FRETE_NOTA_ENTRADA = :OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA)";

constexpr const char* kSqlProximoFrete = "SELECT korva_mat.SQ_FRETE_NOTA_ENTRADA.NEXTVAL FROM DUAL";

constexpr const char* kSqlNotaDoRateio = R"(SELECT N.NOTA_ENTRADA, N.DATA_ENTRADA
  FROM korva_mat.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";

// The freight letter with its CT-e and the CT-e's company.
constexpr const char* kSqlCartaFrete = R"(SELECT C.ID_CTE CHAVE_CTE,
       C.NUMERO_DOCUMENTO NUMERO_CTE,
       C.VALOR_PRESTACAO_SERVICO_TOTAL VALOR_CTE,
       CF.SEQUENCIAL_CARTA_FRETE CHAVE_CARTA_FRETE,
       C.SERIE || C.NUMERO_DOCUMENTO NUMERO_CARTA_FRETE,
       CF.VALOR_SUBCONTRATACAO VALOR_CARTA_FRETE,
       E.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL EMPRESA_CTE
  FROM korva_fis.CTE_CARTA_FRETE CF
       INNER JOIN korva_fis.CTE C ON C.ID_CTE = CF.ID_CTE
       LEFT JOIN korva_fis.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA
 WHERE CF.SEQUENCIAL_CARTA_FRETE = :SEQUENCIAL_CARTA_FRETE)";

TGridColumn* Coluna(TF_Nota_Entrada_Detalhe_Novo& form, TGridView* grade, const char* campo, const char* titulo) {
  TGridColumn* coluna = form.Add<TGridColumn>(grade->Name() + campo, grade);
  coluna->FieldName = campo;
  coluna->Caption = titulo;
  coluna->Editing = false;
  return coluna;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::construirRateioFrete() {
  Q_Frete_Nota.Name = "Q_Frete_Nota";
  Q_Frete_Nota.SQL.SetText(kSqlFreteNota);
  Upd_Frete_Nota.Name = "Upd_Frete_Nota";
  Upd_Frete_Nota.InsertSQL.SetText(kSqlInsereFrete);
  Upd_Frete_Nota.ModifySQL.SetText(kSqlModificaFrete);
  Upd_Frete_Nota.DeleteSQL.SetText(kSqlExcluiFrete);
  Q_Frete_Nota.SetUpdateObject(&Upd_Frete_Nota);
  Q_Frete_Nota.SetCachedUpdates(true);
  Q_Frete_Nota.AfterOpen = [this](data::DataSet& d) { Q_Frete_NotaAfterOpen(d); };
  Q_Frete_Nota.AfterInsert = [this](data::DataSet& d) { Q_Frete_NotaAfterInsert(d); };
  Q_Frete_Nota.BeforePost = [this](data::DataSet& d) { Q_Frete_NotaBeforePost(d); };
  DS_Frete_Nota.SetDataSet(&Q_Frete_Nota);

  view_FreteNota = Add<TGridView>("view_FreteNota", TabSheetFrete);
  view_FreteNota->SetDataSource(&DS_Frete_Nota);
  view_FreteNota->Editable = false;
  Coluna(*this, view_FreteNota, "ESPECIE", "Esp.");
  Coluna(*this, view_FreteNota, "NOTA_ENTRADA", "Nota Entrada");
  Coluna(*this, view_FreteNota, "SERIE", "Série");
  Coluna(*this, view_FreteNota, "CODIGO_FORNECEDOR", "Fornecedor");
  Coluna(*this, view_FreteNota, "RAZAO_SOCIAL", "Razão Social");
  Coluna(*this, view_FreteNota, "VALOR_TOTAL", "Valor");
  B_Adiciona_Nota = Add<TSpeedButton>("B_Adiciona_Nota", TabSheetFrete);
  B_Adiciona_Nota->Hint = "Adiciona registro ";
  B_Adiciona_Nota->OnClick = [this](TObject* s) { B_Adiciona_NotaClick(s); };
  B_Exclui_Nota = Add<TSpeedButton>("B_Exclui_Nota", TabSheetFrete);
  B_Exclui_Nota->Hint = "Exclui registro ";
  B_Exclui_Nota->OnClick = [this](TObject* s) { B_Exclui_NotaClick(s); };
  PopupMenu4 = Add<TPopupMenu>("PopupMenu4");
  Adiciona4 = AddMenuItem(*this, "Adiciona4", PopupMenu4, "Adiciona", "Ins");
  Adiciona4->OnClick = [this](TObject* s) { Adiciona4Click(s); };
  Exclui4 = AddMenuItem(*this, "Exclui4", PopupMenu4, "Exclui", "Ctrl+Del");
  Exclui4->OnClick = [this](TObject* s) { Exclui4Click(s); };
  view_FreteNota->PopupMenu = PopupMenu4;

  Q_CartaFrete.Name = "Q_CartaFrete";
  Q_CartaFrete.SQL.SetText(kSqlCartaFrete);
  Q_CartaFrete.AfterOpen = [this](data::DataSet& d) { Q_CartaFreteAfterOpen(d); };
  DS_CartaFrete.SetDataSet(&Q_CartaFrete);
  const struct {
    const char* rotulo;
    const char* campo;
  } carta[] = {{"Chave CTe", "CHAVE_CTE"},
               {"Número CTe", "NUMERO_CTE"},
               {"Valor CTe", "VALOR_CTE"},
               {"Chave Carta Frete", "CHAVE_CARTA_FRETE"},
               {"Carta Frete", "NUMERO_CARTA_FRETE"},
               {"Vlr Carta Frete", "VALOR_CARTA_FRETE"},
               {"Empresa", "EMPRESA_CTE"}};
  for (const auto& c : carta) {
    Add<TLabel>(std::string("lblCartaFrete") + c.campo, gbCartaFrete)->Caption = c.rotulo;
    TDBText* texto = Add<TDBText>(std::string("dbtCartaFrete") + c.campo, gbCartaFrete);
    texto->SetDataSource(&DS_CartaFrete);
    texto->SetDataField(c.campo);
  }

  freteForm_ = CreateOwned<TF_Nota_Entrada_Frete_Novo>(*this, *this);
}

void TF_Nota_Entrada_Detalhe_Novo::B_Adiciona_NotaClick(TObject* /*Sender*/) {
  if (!B_Adiciona_Nota->Enabled) return;
  GravaCabecalho();
  AbreLista(Q_Frete_Nota);
  freteForm_->NovoRegistro(Q_Frete_Nota);
  AbreLista(Q_Frete_Nota);
}

void TF_Nota_Entrada_Detalhe_Novo::B_Exclui_NotaClick(TObject* /*Sender*/) {
  if (!B_Exclui_Nota->Enabled || !Q_Frete_Nota.Active() || Q_Frete_Nota.IsEmpty()) return;
  freteForm_->ExcluiRegistro(Q_Frete_Nota);
}

void TF_Nota_Entrada_Detalhe_Novo::Adiciona4Click(TObject* /*Sender*/) { B_Adiciona_Nota->Click(); }

void TF_Nota_Entrada_Detalhe_Novo::Exclui4Click(TObject* /*Sender*/) { B_Exclui_Nota->Click(); }

void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaAfterOpen(data::DataSet& DataSet) {
  DataSet.FieldByName("VALOR_TOTAL").DisplayFormat = "###,###,##0.00";
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaAfterInsert(data::DataSet& DataSet) {
  DataSet.FieldByName("SEQUENCIAL_FRETE_NOTA_ENTRADA").SetValue(ValorSQL(kSqlProximoFrete));
  DataSet.FieldByName("SEQUENCIAL_NOTA_FRETE").SetAsFloat(SequencialNota());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaBeforePost(data::DataSet& DataSet) {
  const auto nota = ConsultaSQL(kSqlNotaDoRateio,
                                {{"SEQUENCIAL_NOTA_ENTRADA", DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
  // Without a goods invoice found for the supplier and number there is nothing to link.
  if (nota->IsEmpty()) {
    MessageDlg("Nota de Entrada não localizada para o Fornecedor informado! Por favor, verifique.", mtInformation,
               {mbOK});
    if (freteForm_->DBEdit2->CanFocus()) freteForm_->DBEdit2->SetFocus();
    Abort();
  }
  data::Field& dataNota = nota->FieldByName("DATA_ENTRADA");
  data::Field& dataFrete = MainTable->FieldByName("DATA_ENTRADA");
  if (dataNota.AsDateTime() != dataFrete.AsDateTime() &&
      MessageDlg("A nota entrada " + nota->FieldByName("NOTA_ENTRADA").AsString() +
                     " a qual irá fazer o rateio possui data entrada " + dataNota.AsString() +
                     " diferente da nota do frete " + dataFrete.AsString() + ", deseja prosseguir ?",
                 mtConfirmation, mbYesNo) == mrNo)
    Abort();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_CartaFreteAfterOpen(data::DataSet& DataSet) {
  DataSet.FieldByName("VALOR_CTE").DisplayFormat = "##,###,##0.00";
  DataSet.FieldByName("VALOR_CARTA_FRETE").DisplayFormat = "##,###,##0.00";
}

void TF_Nota_Entrada_Detalhe_Novo::AbreCartaFrete() {
  Q_CartaFrete.Close();
  const Variant carta = MainTable->FieldByName("SEQUENCIAL_CARTA_FRETE").Value();
  gbCartaFrete->Visible = !carta.IsNull();
  if (carta.IsNull()) return;
  Q_CartaFrete.ParamByName("SEQUENCIAL_CARTA_FRETE").SetValue(carta);
  Q_CartaFrete.Open();
}

}  // namespace korva::purchasing
