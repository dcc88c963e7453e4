// The payable editor's payment-modality rows: the tab's buttons, the portfolio value recomputed
// whenever the rows are reopened, the defaults of a new row and the checks before a row is posted.
#include <cmath>

#include "finance/modality/f_titulo_pagar_detalhe_modalidade.h"
#include "finance/payables/f_titulo_pagar.h"
#include "finance/payables/f_titulo_pagar_detalhe.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/utils/check_digits.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

// Both overloads turn null into zero, so sums and comparisons below need no null tests. A rule
// that must tell null from zero has to ask the field itself.
double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }
double Numero(const data::Field& campo) { return campo.IsNull() ? 0.0 : campo.AsFloat(); }

// Abort leaves by exception, so a caller that gets past a Recusa line knows its condition did not
// hold. Raised from the before-post handler, it keeps the row from being stored.
[[noreturn]] void Recusa(const std::string& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, {mbOK});
  Abort();
}

// Value × 100 rounded to the nearest integer (ties to even), divided by 100.
double ArredondaValor(double valor) { return std::nearbyint(valor * 100.0) / 100.0; }

bool Em(int valor, std::initializer_list<int> lista) {
  for (int item : lista)
    if (item == valor) return true;
  return false;
}

// Blank or non-numeric text gives -1, which matches none of the bank or modality codes tested
// below. Leading zeros vanish: "05" becomes 5, so a code can be compared as a number whichever way
// it was written.
int Inteiro(const data::Field& campo) {
  int valor = 0;
  return TryStrToInt(Trim(campo.AsString()), valor) ? valor : -1;
}

// Does nothing unless the setting is 1, and accepts a row with neither name nor document. Person
// type "J" is checked as CNPJ; every other type, blank included, is checked as CPF. A name without
// a document therefore still goes through a check.
void ValidaDocumentoFavorecido(data::DataSet& linha) {
  if (Numero(ValorConfig("VALIDAR_CNPJ_CPF")) != 1) return;
  const std::string razao = Trim(linha.FieldByName("RAZAO_SOCIAL_FAVORECIDO").AsString());
  const std::string documento = Trim(linha.FieldByName("CNPJ_CPF_FAVORECIDO").AsString());
  if (razao.empty() && documento.empty()) return;
  if (linha.FieldByName("TIPO_PESSOA_FAVORECIDO").AsString() == "J") {
    if (documento.empty() || !CNPJDigitosValidos(documento)) Recusa("CNPJ do Favorecido inválido !", mtError);
  } else if (!CPFDigitosValidos(documento)) {
    Recusa("CPF do Favorecido inválido !", mtError);
  }
}

// Rewrites "1" to "01" and "2" to "02" in the row itself and leaves other values alone, so calling
// it again changes nothing. Q_Titulo_ModalidadeAfterInsert starts rows with the one-digit form.
void ContaComDoisDigitos(data::DataSet& linha) {
  data::Field& conta = linha.FieldByName("TIPO_CONTA");
  if (conta.AsString() == "1" || conta.AsString() == "2") conta.SetValue(Variant("0" + conta.AsString()));
}

// Specific mistakes are reported first, such as an e-mail key without "@" or a CPF/CNPJ key of the
// wrong length. A row with no key type passes those tests and is caught by the final check for
// required fields.
void ChecaPix(data::DataSet& linha, bool bradesco) {
  const std::string tipo = Trim(linha.FieldByName("TIPO_CHAVE").AsString());
  const std::string chave = Trim(linha.FieldByName("CHAVE_PIX").AsString());
  if (!tipo.empty() && chave.empty())
    Recusa("O tipo de chave está marcado, necessário informar a chave pix.", mtWarning);
  if (tipo == "02" && chave.find('@') == std::string::npos)
    Recusa("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", mtError);
  if (tipo == "03" && Length(chave) != 14 && Length(chave) != 11)
    Recusa("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.", mtError);
  ContaComDoisDigitos(linha);
  // The account type is required only when bradesco is true; the message at the end varies with
  // the same flag, so the two must change together.
  const bool faltaConta = bradesco && Trim(linha.FieldByName("TIPO_CONTA").AsString()).empty();
  if (tipo.empty() || chave.empty() || Trim(linha.FieldByName("FINALIDADE_DOC").AsString()).empty() || faltaConta)
    Recusa(bradesco ? "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a "
                      "modalidade 45.\r\nFavor Verificar!"
                    : "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade "
                      "45.\r\nFavor Verificar!",
           mtWarning);
}

// Mirrors ChecaPix for modality 47: the QR code text takes the place of key type and key, and the
// account type again matters only when bradesco is true.
void ChecaQrCode(data::DataSet& linha, bool bradesco) {
  ContaComDoisDigitos(linha);
  const bool faltaConta = bradesco && Trim(linha.FieldByName("TIPO_CONTA").AsString()).empty();
  if (Trim(linha.FieldByName("PIX_QRCODE").AsString()).empty() ||
      Trim(linha.FieldByName("FINALIDADE_DOC").AsString()).empty() || faltaConta)
    Recusa(bradesco ? "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade "
                      "47.\r\nFavor Verificar!"
                    : "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor "
                      "Verificar!",
           mtWarning);
}

}  // namespace

// --- buttons ---

void TF_Titulo_Pagar_Detalhe::b_AdicionaModalidadeClick(TObject* /*Sender*/) {
  // The payable is saved before the row is created, since the new row copies its key from
  // MainTable. In ModoDevolucao this handler inserts the row and shows the dialog; otherwise the
  // dialog's NovoRegistro does the work on the query passed to it.
  if (b_AdicionaModalidade->Enabled && Editando()) {
    if (ModoDevolucao()) {
      Gravar(*MainTable);
      Q_Titulo_Modalidade.Insert();
      modalidade_->ShowModal();
    } else {
      Grava();
      // Grava may leave the table out of edit mode, so it is restored before the dialog opens.
      if (!Editando()) MainTable->Edit();
      modalidade_->NovoRegistro(Q_Titulo_Modalidade);
    }
  }
  if (!v_nota_entrada_fechado && !Editando()) MainTable->Edit();
  // Closing and opening again brings in what the dialog stored and lets the after-open step
  // recompute the portfolio value. The totals are read afterwards, so they reflect the same rows.
  Q_Titulo_Modalidade.Close();
  Q_Titulo_Modalidade.Open();
  Q_Total_Modalidade.Close();
  Q_Total_Modalidade.Open();
}

void TF_Titulo_Pagar_Detalhe::b_ModificaModalidadeClick(TObject* /*Sender*/) {
  if (!Q_Titulo_Modalidade.Active() || Q_Titulo_Modalidade.IsEmpty()) return;
  // Only a payable still being inserted has to be saved first; one already stored can have its
  // rows changed without that.
  if (MainTable->State() == data::dsInsert) {
    if (ModoDevolucao())
      Gravar(*MainTable);
    else
      Grava();
    if (!Editando()) MainTable->Edit();
  }
  if (ModoDevolucao()) {
    Q_Titulo_Modalidade.Edit();
    modalidade_->ShowModal();
  } else {
    modalidade_->AlteraRegistro(Q_Titulo_Modalidade);
  }
  Q_Titulo_Modalidade.Close();
  Q_Titulo_Modalidade.Open();
  Q_Total_Modalidade.Close();
  Q_Total_Modalidade.Open();
}

void TF_Titulo_Pagar_Detalhe::b_ExcluiModalidadeClick(TObject* /*Sender*/) {
  // The handler tests the button's Enabled itself, so a call that does not come through a click
  // obeys the same restriction.
  if (!b_ExcluiModalidade->Enabled || !Q_Titulo_Modalidade.Active() || Q_Titulo_Modalidade.IsEmpty()) return;
  const Variant id = Q_Titulo_Modalidade.FieldByName("ID_TITULO_PAGAR_MODALIDADE").Value();
  if (ModoDevolucao()) {
    // The caller's transaction holds the goods return; the row goes with it.
    ExecutaSQL("DELETE /*PRG #4044*/ FROM korva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = :ID",
               {{"ID", id}});
  } else {
    // Reopening the rows after the deletion frees the deleted amount, and the after-open step can
    // then raise the portfolio value and enable the add button again.
    modalidade_->ExcluiRegistro(Q_Titulo_Modalidade);
    Q_Titulo_Modalidade.Close();
    Q_Titulo_Modalidade.Open();
  }
  Q_Total_Modalidade.Close();
  Q_Total_Modalidade.Open();
}

// --- after open: the portfolio value ---

double TF_Titulo_Pagar_Detalhe::ValorBaixadoSemModalidade() {
  // Runs Q_Baixa a first time limited to payments tied to no modality row, sums them, then runs it
  // again unfiltered so that the history grid shows every payment. Payments made through a
  // modality row stay out because that row's amount is already deducted by the caller.
  const Variant chave = MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
  Q_Baixa.Close();
  // sql_baixa holds the query text with its marker. When it is empty the current text is used
  // instead, and the filter is swapped back to the marker further down; without that the next call
  // would find no marker to replace.
  Q_Baixa.SQL.SetText(sql_baixa.empty() ? Q_Baixa.SQL.Text() : sql_baixa);
  TrocaTextoSQL(Q_Baixa, "/*FILTRO*/", "AND p.id_titulo_pagar_modalidade IS NULL");
  Q_Baixa.ParamByName("sequencial").SetValue(chave);
  // The floor drops the time of day from the server's date, so the query compares whole days.
  Q_Baixa.ParamByName("HOJE").SetValue(Variant::FromDate(std::floor(DataServidor())));
  Q_Baixa.Open();
  double pago = 0;
  for (Q_Baixa.First(); !Q_Baixa.Eof(); Q_Baixa.Next()) {
    const double bruto = Numero(Q_Baixa.FieldByName("VALOR_BRUTO"));
    // A reversal takes back its gross amount: payments of 100 and 40 followed by a reversal of 40
    // leave 100.
    pago += Numero(Q_Baixa.FieldByName("ESTORNO")) == 1 ? -bruto : bruto;
  }
  Q_Baixa.Close();
  if (!sql_baixa.empty()) Q_Baixa.SQL.SetText(sql_baixa);
  else TrocaTextoSQL(Q_Baixa, "AND p.id_titulo_pagar_modalidade IS NULL", "/*FILTRO*/");
  // The parameters are bound again after the text is put back, because the new text needs its own
  // values before it is opened.
  Q_Baixa.ParamByName("sequencial").SetValue(chave);
  Q_Baixa.ParamByName("HOJE").SetValue(Variant::FromDate(std::floor(DataServidor())));
  Q_Baixa.Open();
  return pago;
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterOpen(data::DataSet& DataSet) {
  // The rows can be opened before a payable is loaded; there is then nothing to calculate from.
  if (MainTable == nullptr || !MainTable->Active() || MainTable->IsEmpty()) return;
  for (const char* campo : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_OUTRAS_ENTIDADES"})
    DataSet.FieldByName(campo).DisplayFormat = "##,###,##0.00";
  data::Query& t = *MainTable;
  const double liquido = ValorLiquidoCalculado();
  const double pago = ValorBaixadoSemModalidade();
  // With a net value of 1000 and 200 paid outside any modality, 800 is open. If the rows hold 500
  // and none is rejected, 300 is free: the add button is enabled and the portfolio value is 300.
  const double aberto = liquido - pago;
  // Rejected amounts are taken out of the launched total and so become free again. Both totals are
  // read from the row on which the query opens, hence the test for an empty result.
  const double lancado = DataSet.IsEmpty() ? 0.0
                                           : Numero(DataSet.FieldByName("VALOR_TOTAL_LANCADO")) -
                                                 Numero(DataSet.FieldByName("VALOR_TOTAL_REJEITADO"));
  const double livre = aberto - lancado;
  b_AdicionaModalidade->Enabled = livre > 0 && !v_nota_entrada_fechado;
  // Never negative: with 800 open and 900 launched, livre is -100 and the portfolio value 0.
  // Without rows lancado is 0, so aberto and livre are equal.
  const double carteira = ArredondaValor(std::max(0.0, DataSet.IsEmpty() ? aberto : livre));
  // The portfolio value is stored again only when it changed: an unchanged payable opened for
  // viewing is not written.
  const bool mudou = t.FieldByName("VALOR_CARTEIRA").IsNull() ||
                     ArredondaValor(t.FieldByName("VALOR_CARTEIRA").AsFloat()) != carteira;
  // A payable with a settlement date keeps its value, and so does one that has rows but nothing
  // left open. Both sides of the change test are rounded to cents, so tiny floating-point residue
  // does not cause a write.
  if (t.FieldByName("DATA_BAIXA").IsNull() && (DataSet.IsEmpty() || aberto > 0) && mudou) {
    if (!Editando()) t.Edit();
    t.FieldByName("VALOR_CARTEIRA").SetValue(Variant(carteira));
    Calcula_Valor_Liquido();
    // Only a payable already in the database is saved here. One being inserted keeps the new value
    // in memory until it is saved as a whole.
    if (t.State() == data::dsEdit) {
      if (ModoDevolucao()) {
        Gravar(t);
      } else {
        Grava();
        // Saving ends the edit, so it is reopened and the user can go on changing the payable.
        t.Edit();
      }
    }
  }
  // The favoured party can be changed only while there are no modality rows.
  btnFavorecido->Enabled = DataSet.IsEmpty();
  edtFavorecido->Enabled = DataSet.IsEmpty();
}

// --- a new row and its checks ---

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterInsert(data::DataSet& DataSet) {
  data::Query& t = *MainTable;
  // The key is drawn from the sequence at insertion, so the row is identified before it is posted.
  DataSet.FieldByName("ID_TITULO_PAGAR_MODALIDADE")
      .SetValue(Variant(ProximoValorSequencia("KORVA_FIN.SQ_TITULO_PAGAR_MODALIDADE")));
  DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  DataSet.FieldByName("MODALIDADE_PAGAMENTO").SetValue(Variant("01"));
  DataSet.FieldByName("DESCRICAO_MODALIDADE").SetValue(Variant("Crédito Conta Corrente"));
  for (const char* campo : {"VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "VALOR_OUTRAS_ENTIDADES"})
    DataSet.FieldByName(campo).SetValue(Variant(0));
  DataSet.FieldByName("CODIGO_INDICE").SetValue(Variant(1));
  // The totals query is bound to this payable and reopened, so the suggested amount does not rest
  // on figures from an earlier payable or from before the last change.
  Q_Total_Modalidade.Close();
  Q_Total_Modalidade.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  Q_Total_Modalidade.Open();
  const double total = Q_Total_Modalidade.IsEmpty() ? 0.0 : Numero(Q_Total_Modalidade.FieldByName("VALOR_TOTAL"));
  const double baixada =
      Q_Total_Modalidade.IsEmpty() ? 0.0 : Numero(Q_Total_Modalidade.FieldByName("VALOR_MODALIDADE_BAIXADA"));
  // Suggests what the unsettled rows leave over. With an updated value of 1000, rows of 600 and
  // 200 of those settled, it is 1000 - (600 - 200) = 600.
  DataSet.FieldByName("VALOR").SetValue(Variant(Numero(t.FieldByName("VALOR_ATUALIZADO")) - (total - baixada)));
  const Variant tipoConta = ValorSQL(
      "SELECT /*PRG #4044*/ tipo_conta FROM korva_mat.fornecedor WHERE codigo_fornecedor = :FORNECEDOR",
      {{"FORNECEDOR", t.FieldByName("CODIGO_FORNECEDOR").Value()}});
  // Only a supplier type of exactly "2" is carried over; a missing supplier, a null or any other
  // type becomes "1".
  DataSet.FieldByName("TIPO_CONTA").SetValue(Variant(!tipoConta.IsNullOrEmpty() && tipoConta.AsString() == "2" ? "2" : "1"));
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeBeforePost(data::DataSet& DataSet) {
  data::Query& t = *MainTable;
  // The codes are read once, at the start. A missing paying bank becomes -1, matches none of the
  // bank rules and is refused in step 6. The modality is also kept as text for the rules that
  // compare it with its leading zero.
  const int banco = Inteiro(DataSet.FieldByName("CODIGO_BANCO_MODALIDADE"));
  const int modalidade = Inteiro(DataSet.FieldByName("MODALIDADE_PAGAMENTO"));
  const std::string modalidadeTexto = DataSet.FieldByName("MODALIDADE_PAGAMENTO").AsString();

  // 1: favoured party and PIX data by paying bank.
  if (banco == 237) {
    // The PIX checks come first, so a missing key is reported before a wrong document. The true
    // argument makes the account type compulsory.
    if (modalidade == 45) ChecaPix(DataSet, true);
    if (modalidade == 47) ChecaQrCode(DataSet, true);
    ValidaDocumentoFavorecido(DataSet);
  } else if (banco == 399) {
    // Purpose 22 exempts the row from the document check; a blank purpose reads as -1 and is
    // therefore checked.
    if (Inteiro(DataSet.FieldByName("FINALIDADE_DOC")) != 22) ValidaDocumentoFavorecido(DataSet);
  } else if (banco == 1) {
    // The listed modalities are exempt from the document check, as in the branches for 275, 409
    // and 341, each with its own list. Banks without a branch are not checked here; 756 gets the
    // same check in step 9.
    if (!Em(modalidade, {11, 16, 17, 18, 21, 22, 23, 24})) ValidaDocumentoFavorecido(DataSet);
  } else if (banco == 275) {
    if (!Em(modalidade, {16, 17, 18, 22, 23, 24, 25, 26, 27})) ValidaDocumentoFavorecido(DataSet);
  } else if (banco == 409) {
    if (!Em(modalidade, {5, 6, 7})) ValidaDocumentoFavorecido(DataSet);
  } else if (banco == 341) {
    if (!Em(modalidade, {16, 17, 18, 19, 22, 25, 27, 28})) ValidaDocumentoFavorecido(DataSet);
    // Unlike bank 237, the document is checked first, and false leaves the account type optional.
    if (modalidade == 45) ChecaPix(DataSet, false);
    if (modalidade == 47) ChecaQrCode(DataSet, false);
  }

  // 2: the values typed in the grid of boleto fields reach the row; a boleto is paid by its
  // barcode, and one whose barcode was refused or never read is not saved without it.
  if (modalidade_ != nullptr) {
    // Must come before the barcode test and the value checks, since those rely on what was typed
    // having reached the row.
    modalidade_->SetaValorCampoBoleto(true);
    if (modalidade_->BoletoSemCodigoBarra()) {
      MessageDlg("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.", mtError, {mbOK});
      modalidade_->FocaNaPagina(TF_Titulo_Pagar_Detalhe_Modalidade::Foco::CodigoBarra);
      Abort();
    }
  }

  // 3: the rows may not exceed the payable's net value.
  Q_Total_Modalidade.Close();
  // Binding the key and reopening gives the sum as stored now, without the row being posted or
  // with its former value.
  Q_Total_Modalidade.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  Q_Total_Modalidade.Open();
  const double lancado = Q_Total_Modalidade.IsEmpty() ? 0.0 : Numero(Q_Total_Modalidade.FieldByName("VALOR_TOTAL"));
  const double baixada =
      Q_Total_Modalidade.IsEmpty() ? 0.0 : Numero(Q_Total_Modalidade.FieldByName("VALOR_MODALIDADE_BAIXADA"));
  const double novo = Numero(DataSet.FieldByName("VALOR"));
  double total = lancado - baixada + novo;
  // An edited row is already in the stored sum, so its old value comes out before the limit is
  // tested. With rows of 600 and one changed from 200 to 250, the total is 600 + 250 - 200 = 650;
  // without this step it would be 850.
  if (DataSet.State() == data::dsEdit) total -= Numero(DataSet.FieldByName("VALOR").OldValue());
  // Both sides are rounded to cents so that residue from adding doubles cannot refuse a row that
  // exactly fills the payable. Equal amounts are accepted.
  if (ArredondaValor(Numero(t.FieldByName("VALOR_LIQUIDO"))) < ArredondaValor(total)) {
    MessageDlg("O valor a pagar não pode ser maior que o valor do título!", mtWarning, {mbOK});
    if (modalidade_ != nullptr) modalidade_->FocaNaPagina(TF_Titulo_Pagar_Detalhe_Modalidade::Foco::Valor);
    Abort();
  }

  // 4: the boleto's value.
  const double documento = Numero(DataSet.FieldByName("VALOR_DOCUMENTO"));
  // Skipped when the favoured bank is 33 and when the boleto value is null or zero, as there is
  // nothing to compare.
  if (Inteiro(DataSet.FieldByName("CODIGO_BANCO_FORNECEDOR")) != 33 && documento > 0) {
    // Amounts are compared as text with two decimals, so 150.001 and 150 are equal. Matching any
    // one of the three amounts of the payable is enough.
    const std::string texto = FormatFloat("0.00", documento);
    bool confere = false;
    for (const char* campo : {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO"})
      confere = confere || FormatFloat("0.00", Numero(t.FieldByName(campo))) == texto;
    if (!confere) {
      MessageDlg("Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. "
                 "Verifique!",
                 mtWarning, {mbOK});
      if (modalidade_ != nullptr) modalidade_->FocaNaPagina(TF_Titulo_Pagar_Detalhe_Modalidade::Foco::FormaLancamento);
      Abort();
    }
  }

  // 5: Bradesco account digits.
  if (Inteiro(DataSet.FieldByName("CODIGO_BANCO_FORNECEDOR")) == 237 && modalidadeTexto == "31") {
    // The bank tested here is the favoured party's, not the paying one. Dots and dashes are
    // refused before the check digits are worked out from the account text, and the digits then
    // replace those already in the row.
    const std::string conta = DataSet.FieldByName("CONTA_CORRENTE_FORNECEDOR").AsString();
    if (conta.find('.') != std::string::npos || conta.find('-') != std::string::npos)
      Recusa("Atenção! A Conta Corrente informada(" + conta +
                 ") possui caracteres especiais. Verifique o cadastro de Entidades!",
             mtWarning);
    DataSet.FieldByName("DIGITO_AGENCIA_FORNECEDOR")
        .SetValue(Variant(DigitoModulo11Peso7(Trim(DataSet.FieldByName("CODIGO_AGENCIA_FORNECEDOR").AsString()))));
    DataSet.FieldByName("DIGITO_CONTA_FORNECEDOR").SetValue(Variant(DigitoModulo11Peso7(Trim(conta))));
  }

  // 6-7: the paying bank and its pairing with the favoured bank.
  if (DataSet.FieldByName("CODIGO_BANCO_MODALIDADE").IsNull()) Recusa("É necessário informar o Banco! ", mtError);
  const int favorecido = Inteiro(DataSet.FieldByName("CODIGO_BANCO_FORNECEDOR"));
  // A favoured bank that is blank or unreadable is -1, so these modalities refuse it as well.
  if (banco == 409 && (modalidadeTexto == "02" || modalidadeTexto == "03" || modalidadeTexto == "04") && favorecido != 409)
    Recusa("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.", mtWarning);
  if (banco == 399) {
    // Two opposite rules: the first group needs the same bank on both sides, the second a
    // different one. Modalities in neither list accept both. A blank favoured bank fails the first
    // rule but passes the second, since -1 never equals 399.
    if (Em(modalidade, {1, 2, 5, 7, 34, 30}) && favorecido != banco)
      Recusa("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco", mtWarning);
    if (Em(modalidade, {3, 31}) && favorecido == banco)
      Recusa("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes", mtWarning);
  }

  // 8: Santander keeps the barcode only for its boleto modalities.
  if (banco == 33 && modalidadeTexto != "11" && modalidadeTexto != "30" && modalidadeTexto != "31")
    DataSet.FieldByName("CODIGO_BARRA_BOLETO").Clear();

  // 9-10: Bradesco CNAB 240 and Sicoob.
  const auto exigeBoleto = [&DataSet]() {
    // Each check applies only if the query has the field, so a query without these columns is not
    // refused. A field that exists but is blank is refused.
    if (DataSet.FindField("CODIGO_BARRA_BOLETO") != nullptr && Trim(DataSet.FieldByName("CODIGO_BARRA_BOLETO").AsString()).empty())
      Recusa("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.", mtError);
    const data::Field* vencimento = DataSet.FindField("DATA_VENCIMENTO_BOLETO");
    // A null date reads as zero through Numero, which is how a missing due date is noticed; the
    // payment date works the same way.
    if (vencimento != nullptr && Numero(*vencimento) == 0)
      Recusa("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.", mtError);
    const data::Field* pagamento = DataSet.FindField("DATA_PAGAMENTO_BOLETO");
    if (pagamento != nullptr && Numero(*pagamento) == 0)
      Recusa("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.", mtError);
  };
  // The layout field is optional: without it the row does not count as CNAB 240, and bank 237
  // skips this block.
  const bool cnab240 = DataSet.FindField("LEIAUTE_PAGFOR") != nullptr &&
                       DataSet.FieldByName("LEIAUTE_PAGFOR").AsString() == "CNAB 240";
  if ((banco == 237 && cnab240) || banco == 756) {
    if (banco == 756) ValidaDocumentoFavorecido(DataSet);
    // Fills a blank CODIGO_BANCO from the paying bank and keeps one already given. By this point
    // the paying bank cannot be null, since step 6 refuses that.
    if (Trim(DataSet.FieldByName("CODIGO_BANCO").AsString()).empty())
      DataSet.FieldByName("CODIGO_BANCO").SetValue(Variant(DataSet.FieldByName("CODIGO_BANCO_MODALIDADE").AsString()));
    if (modalidadeTexto == "11") exigeBoleto();
  }
  // Only modality "16" keeps the tax and INSS fields. For other modalities they are emptied, so
  // values entered before the modality was changed are not stored with the row.
  if (banco == 756 && modalidadeTexto != "16") {
    for (const char* campo : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
                              "ID_PARAMETRO_PAGAMENTO_INSS"})
      if (DataSet.FindField(campo) != nullptr) DataSet.FieldByName(campo).Clear();
  }
}

}  // namespace korva::finance
