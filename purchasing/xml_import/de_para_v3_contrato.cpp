// The expense contract's instalment on the import screen: the open instalments of the contract
// typed are searched or typed by title number; the one found gives the due date, the title number
// and the value, and a due date before the entry date is pointed out.
#include <string>

#include "frame/search/pesquisa_global5.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

namespace {

// The contract's instalments not settled and not taken by an inbound invoice, newest due first.
constexpr const char* kSqlPesquisaParcelas = R"(SELECT P.SEQUENCIAL_TITULO_PAGAR "Sequencial",
       P.NUMERO_TITULO "Número Título",
       P.DATA_VENCIMENTO "Data Vencimento",
       TO_CHAR(P.VALOR, 'FM999G999G990D90') "Valor"
  FROM KORVA_FIN.CONTRATO C
 INNER JOIN KORVA_FIN.TITULO_PAGAR P ON P.ID_CONTRATO = C.ID_CONTRATO
 WHERE C.ID_CONTRATO = :ID_CONTRATO
   AND P.DATA_BAIXA IS NULL
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N
                    WHERE N.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR)
 ORDER BY P.DATA_VENCIMENTO DESC)";

// The row read is the first one, so if a contract has two open titles with the same number the one
// due earliest is used. The settled and already invoiced filters repeat those of the search, so a
// typed number cannot reach an instalment the search would hide.
constexpr const char* kSqlParcela = R"(SELECT P.NUMERO_TITULO, P.DATA_VENCIMENTO, P.VALOR
  FROM KORVA_FIN.CONTRATO C
 INNER JOIN KORVA_FIN.TITULO_PAGAR P ON P.ID_CONTRATO = C.ID_CONTRATO
 WHERE C.ID_CONTRATO = :ID_CONTRATO
   AND P.NUMERO_TITULO = :NUMERO_TITULO
   AND P.DATA_BAIXA IS NULL
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N
                    WHERE N.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR)
 ORDER BY P.DATA_VENCIMENTO, P.NUMERO_TITULO DESC)";

// Windows virtual-key code of F3.
constexpr Word kF3 = 114;

// The contract typed, 0 when the text is not a number above 0.
double Contrato(const TEdit& edit) {
  // Text that does not parse falls back to 0, and the next line turns a negative into 0 as well,
  // so "abc" and "-5" both read as no contract and callers need only test for 0.
  const double contrato = StrToFloatDef(Trim(edit.Text()), 0);
  return contrato > 0 ? contrato : 0;
}

// Asks for the focus only when the control can take it, so a hidden or disabled field is left
// alone.
void Foca(TWinControl* controle) {
  if (controle->CanFocus()) controle->SetFocus();
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnParcelaClick(TObject* /*Sender*/) {
  Foca(edtParcela);
  const double contrato = Contrato(*edtContrato);
  if (contrato == 0) {
    MessageDlg("É necessário informar o contrato antes de pesquisar a parcela!", mtWarning, {mbOK});
    return;
  }
  const Variant escolha =
      F_PesquisaGlobal5->Open(kSqlPesquisaParcelas, 1, 2, 3, pgWordSearch, "", {{"ID_CONTRATO", Variant(contrato)}});
  // Leaving the search without a choice keeps the instalment already on the screen.
  if (escolha.IsNullOrEmpty()) return;
  // The search returns the title's sequence, while the field and the exit handler work with the
  // title number, so the number is read back here.
  data::Query titulo;
  titulo.SQL.SetText(
      "SELECT NUMERO_TITULO FROM KORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR");
  titulo.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(escolha);
  titulo.Open();
  NumeroTitulo = titulo.IsEmpty() ? "" : titulo.FieldByName("NUMERO_TITULO").AsString();
  edtParcela->SetText(NumeroTitulo);
  // Called directly so that the due date and value are filled at once, without waiting for the
  // user to leave the field. An empty number makes it clear the title and value instead.
  edtParcelaExit(edtParcela);
}

// Runs on leaving the field and at the end of the search. An empty field is a valid state and
// clears silently; a number without a contract clears with a warning, because the title is looked
// up within its contract. Neither case touches the due date.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtParcelaExit(TObject* /*Sender*/) {
  const std::string parcela = Trim(edtParcela->Text());
  if (parcela.empty()) {
    NumeroTitulo.clear();
    txtValor->Caption = "";
    return;
  }
  const double contrato = Contrato(*edtContrato);
  if (contrato == 0) {
    NumeroTitulo.clear();
    txtValor->Caption = "";
    MessageDlg("É necessário informar o contrato!", mtWarning, {mbOK});
    return;
  }
  data::Query encontrada;
  encontrada.SQL.SetText(kSqlParcela);
  encontrada.ParamByName("ID_CONTRATO").SetAsFloat(contrato);
  encontrada.ParamByName("NUMERO_TITULO").SetAsString(parcela);
  encontrada.Open();
  if (encontrada.IsEmpty()) return;
  edtDataVencimento->SetDate(encontrada.FieldByName("DATA_VENCIMENTO").AsDateTime());
  NumeroTitulo = encontrada.FieldByName("NUMERO_TITULO").AsString();
  txtValor->Caption = FormatFloat(",0.00", encontrada.FieldByName("VALOR").AsFloat());
  // The inbound invoice form may not exist, so the title number is handed over only when it does.
  if (F_Nota_Entrada_Novo != nullptr) F_Nota_Entrada_Novo->v_numero_titulo = NumeroTitulo;
}

// The click handler is called directly, which bypasses the button's own state, so Enabled is
// tested here.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtParcelaKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == kF3 && btnParcela->Enabled) btnParcelaClick(btnParcela);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtDataVencimentoExit(TObject* /*Sender*/) {
  if (contrato_despesa != 1) return;
  // Only the days are compared: an entry at 14:30 on the due day would otherwise count as later
  // than a due date held at midnight. The message does not change either date.
  if (DateOf(edtDataVencimento->Date()) < DateOf(edt_Data->Date())) {
    MessageDlg("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título "
               "do contrato!",
               mtWarning, {mbOK});
    Foca(edtDataVencimento);
  }
}

}  // namespace korva::purchasing
