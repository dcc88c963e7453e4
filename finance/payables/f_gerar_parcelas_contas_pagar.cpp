/*
 * Turns the payable open in the editor into further instalments. Prepara loads the starting values
 * and FormShow resets the choices; B_OKClick then confirms, saves pending edits of the source and
 * calls GeraParcela once per instalment. Each call works out due date, value and number, refuses a
 * duplicate, inserts a copy of the source row and has CopiaCustos repeat its cost lines. The calls
 * must run in order from 1, because the title number is carried from one to the next and the last
 * instalment may depend on what the earlier ones stored. The editor's MainTable has to stay on the
 * source throughout.
 */
#include "finance/payables/f_gerar_parcelas_contas_pagar.h"

#include <cmath>

#include "finance/payables/f_titulo_pagar.h"
#include "finance/payables/f_titulo_pagar_detalhe.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global2.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

// Treats null or empty as zero, so that nullable columns and query results can go straight into
// the arithmetic and comparisons below.
double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }

// The new payable as a copy of the source (program 6123).
const char* const kSqlInsereParcela = R"(INSERT /*PRG #6123*/ INTO korva_fin.titulo_pagar
  (sequencial_titulo_pagar, numero_titulo, data_vencimento_original, data_vencimento, valor, origem, data_emissao,
   codigo_empresa_local, codigo_usuario, usuario_criacao, codigo_empenho, codigo_fornecedor, multa, mora_diaria,
   desconto, tipo_desconto, data_desconto, sequencial_especie_titulo, abatimento, despesas, codigo_empresa,
   codigo_indice, numero_titulo_banco, codigo_objeto_custo, codigo_banco, desconto_diario, sequencial_nota_entrada,
   juros_multa, juros_mora, id_contrato, valor_juros, observacao, modalidade_pagamento, campo_livre,
   codigo_agencia_fornecedor, digito_agencia_fornecedor, codigo_banco_fornecedor, conta_corrente_fornecedor,
   digito_conta_fornecedor, tipo_documento, finalidade_doc, tipo_conta, instrucao, carteira, fator_vencimento,
   digito_codigo_barra, nosso_numero)
SELECT :NOVO, :NUMERO, :VENCIMENTO, :VENCIMENTO, :VALOR, :ORIGEM, NVL(:EMISSAO, t.data_emissao),
       NVL(:LOCAL, t.codigo_empresa_local), UID, USER, t.codigo_empenho, t.codigo_fornecedor, t.multa, t.mora_diaria,
       t.desconto, t.tipo_desconto, t.data_desconto, t.sequencial_especie_titulo, t.abatimento, t.despesas,
       t.codigo_empresa, t.codigo_indice, t.numero_titulo_banco, t.codigo_objeto_custo, t.codigo_banco,
       t.desconto_diario, t.sequencial_nota_entrada, t.juros_multa, t.juros_mora, t.id_contrato, t.valor_juros,
       t.observacao, t.modalidade_pagamento, t.campo_livre, t.codigo_agencia_fornecedor, t.digito_agencia_fornecedor,
       t.codigo_banco_fornecedor, t.conta_corrente_fornecedor, t.digito_conta_fornecedor, t.tipo_documento,
       t.finalidade_doc, t.tipo_conta, t.instrucao, t.carteira, t.fator_vencimento, t.digito_codigo_barra,
       t.nosso_numero
  FROM korva_fin.titulo_pagar t
 WHERE t.sequencial_titulo_pagar = :FONTE)";

// Runs `trabalho` and commits it, in a transaction of its own unless the caller has one open.
template <class F>
void ComCommit(F&& trabalho) {
  // When the caller already has a transaction open, the work simply joins it: nothing is committed
  // or rolled back here, and an exception goes up to whoever opened it.
  data::Database& database = data::DatabaseByName("Data_Base");
  const bool propria = !database.InTransaction();
  if (propria) database.StartTransaction();
  try {
    trabalho();
    if (propria) database.Commit();
  } catch (...) {
    // InTransaction is asked again because the transaction may already have ended when the
    // exception arrives, for instance out of Commit itself.
    if (propria && database.InTransaction()) database.Rollback();
    throw;
  }
}

}  // namespace

// Both '/' and '-' act as separators. "123/2/A" gives prefix "123", counter 3 and suffix "A".
NumeroParcela DivideNumeroTitulo(const std::string& numero) {
  std::string texto = numero;
  for (char& c : texto)
    if (c == '/') c = '-';
  NumeroParcela partes;
  const size_t primeiro = texto.find('-');
  std::string parcela;
  if (primeiro == std::string::npos) {
    parcela = Trim(texto);
  } else {
    partes.prefixo = texto.substr(0, primeiro);
    const size_t segundo = texto.find('-', primeiro + 1);
    if (segundo == std::string::npos) {
      parcela = Trim(texto.substr(primeiro + 1));
    } else {
      parcela = Trim(texto.substr(primeiro + 1, segundo - primeiro - 1));
      // Cut from the original text, so that slashes inside the suffix survive: "10-2/A/B" keeps
      // "A/B". The positions match because the replacement above swaps one character for another.
      partes.sufixo = numero.substr(segundo + 1);
    }
  }
  // A missing counter counts as instalment 1, so "123-" continues with 2.
  if (parcela.empty()) parcela = "1";
  int n = 0;
  // A counter that is not a whole number restarts the numbering: "123-X" gives prefix "123" and
  // counter 1.
  partes.parcela = TryStrToInt(parcela, n) ? n + 1 : 1;
  return partes;
}

KORVA_REGISTER_FORM_ON(TF_GerarParcelasContasPagar, TF_Titulo_Pagar_Detalhe);

// Keeps a reference to the editor, not a copy, so the editor must outlive this form. The source
// row is read through that reference whenever it is needed.
TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(TComponent* owner, TF_Titulo_Pagar_Detalhe& detalhe)
    : TF_Single_Form(owner), detalhe_(detalhe) {
  SetName("F_GerarParcelasContasPagar");
  Caption = "Gerar Parcelas Contas Pagar";
  B_OK = AddToolbarButton(*this, ToolBar1, "B_OK", "&OK", "Grava e fecha a tela");
  Add<TLabel>("Label_Parcelas")->Caption = "Parcelas";
  Edit1 = Add<TEdit>("Edit1");
  Label_ValorParcela = Add<TLabel>("Label_ValorParcela");
  Label_ValorParcela->Caption = "Valor Parcela";
  Label7 = Add<TLabel>("Label7");
  AdrockRadioGroup1 = Add<TRadioGroup>("AdrockRadioGroup1");
  for (const char* item : {"Data Fixa", "Dia Fixo", "Projeção Dias"}) AdrockRadioGroup1->Items.Add(item);
  // The box of the chosen way shows, each with its caption.
  TLabel* prazo = Add<TLabel>("Label_Prazo");
  prazo->Caption = "Prazo";
  cxDateEdit1 = Add<TDateEdit>("cxDateEdit1");
  prazo->FocusControl = cxDateEdit1;
  TLabel* dia = Add<TLabel>("Label_DiaFixo");
  dia->Caption = "Dia";
  edtDiaFixo = Add<TEdit>("edtDiaFixo");
  dia->FocusControl = edtDiaFixo;
  TLabel* dias = Add<TLabel>("Label_Dias");
  dias->Caption = "Dias";
  Edit2 = Add<TEdit>("Edit2");
  dias->FocusControl = Edit2;
  // Starting interval. Neither Prepara nor FormShow sets it again, so an interval typed by the
  // user stays for later showings of the same form object.
  Edit2->SetText("30");
  cxRadioGroup1 = Add<TRadioGroup>("cxRadioGroup1");
  cxRadioGroup1->Items.Add("Manter  Origem");
  cxRadioGroup1->Items.Add("Previsão");
  Panel2 = Add<TPanel>("Panel2");
  Add<TLabel>("Label_Local", Panel2)->Caption = "Local";
  EditEmpresaLocal = Add<TEdit>("EditEmpresaLocal", Panel2);
  B_Local = Add<TSpeedButton>("B_Local", Panel2);
  Label10 = Add<TLabel>("Label10", Panel2);
  Add<TLabel>("Label_Emissao", Panel2)->Caption = "Emissão";
  cxDateEdit2 = Add<TDateEdit>("cxDateEdit2", Panel2);
  Panel2->Visible = false;

  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  AdrockRadioGroup1->OnClick = [this](TObject* s) { AdrockRadioGroup1Click(s); };
  cxRadioGroup1->OnClick = [this](TObject* s) { cxRadioGroup1Click(s); };
  B_Local->OnClick = [this](TObject* s) { B_LocalClick(s); };
  EditEmpresaLocal->OnExit = [this](TObject* s) { EditEmpresaLocalExit(s); };
  // F3 in the company box acts as a click on the search button.
  EditEmpresaLocal->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) B_Local->Click();
  };
  OnShow = [this](TObject* s) { FormShow(s); };
}

// Must run before the form is shown, since FormShow only tidies the quantity and does not load
// value or date. A missing due date is passed on as 0, which the date boxes of this form use for
// "no date".
void TF_GerarParcelasContasPagar::Prepara(double valor, const Variant& vencimentoOriginal) {
  Edit1->SetText("1");
  Label7->Caption = FormatFloat("##,###,##0.00", valor);
  cxDateEdit1->SetDate(vencimentoOriginal.IsNullOrEmpty() ? 0.0 : vencimentoOriginal.AsDouble());
  AdrockRadioGroup1->SetItemIndex(2);
}

void TF_GerarParcelasContasPagar::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  int quantidade = 0;
  // Rewrites the quantity in plain form, for example "03" as "3". Text that is not a number is
  // left for the user to correct.
  if (TryStrToInt(Trim(Edit1->Text()), quantidade)) Edit1->SetText(FormatFloat("####", quantidade));
  v_new_sequencial = 0;
  // Every showing starts on "Manter Origem" with the forecast panel hidden. Hiding it also matters
  // to cxRadioGroup1Click, which fills the panel only when it goes from hidden to visible.
  cxRadioGroup1->SetItemIndex(0);
  Panel2->Visible = false;
}

void TF_GerarParcelasContasPagar::Edit1Exit(TObject* /*Sender*/) {
  if (Trim(Edit1->Text()).empty()) {
    MessageDlg("Digite a quantidade de parcelas !", mtError, {mbOK});
    if (Edit1->CanFocus()) Edit1->SetFocus();
    return;
  }
  Label_ValorParcela->Visible = true;
}

// Shows one box at a time. The date box is hidden in the other two modes, yet its date remains the
// base from which GeraParcela counts. Choosing the fixed date puts the source's original due date
// back, replacing a date typed earlier.
void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click(TObject* /*Sender*/) {
  const int modo = AdrockRadioGroup1->ItemIndex();
  cxDateEdit1->Visible = modo == 0;
  edtDiaFixo->Visible = modo == 1;
  Edit2->Visible = modo == 2;
  if (modo == 0) {
    const data::Field& original = detalhe_.MainTable->FieldByName("DATA_VENCIMENTO_ORIGINAL");
    cxDateEdit1->SetDate(original.IsNull() ? 0.0 : original.AsDateTime());
  }
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click(TObject* /*Sender*/) {
  const bool previsao = cxRadioGroup1->ItemIndex() == 1;
  // True only when the panel is about to appear. Clicking "Previsão" again while it is visible
  // therefore keeps what the user has typed, whereas leaving the option and returning loads the
  // source's values again.
  const bool aparece = previsao && !Panel2->Visible;
  Panel2->Visible = previsao;
  if (!aparece) return;
  data::Query& t = *detalhe_.MainTable;
  EditEmpresaLocal->SetText(t.FieldByName("CODIGO_EMPRESA_LOCAL").AsString());
  Label10->Caption = t.FieldByName("RAZAO_SOCIAL_LOCAL").AsString();
  const data::Field& emissao = t.FieldByName("DATA_EMISSAO");
  // The floor drops the time of day, leaving a pure date.
  cxDateEdit2->SetDate(emissao.IsNull() ? 0.0 : std::floor(emissao.AsDateTime()));
}

void TF_GerarParcelasContasPagar::B_LocalClick(TObject* /*Sender*/) {
  if (EditEmpresaLocal->CanFocus()) EditEmpresaLocal->SetFocus();
  // Offers only companies found in korva.empresas_permitidas.
  const Variant escolha = F_PesquisaGlobal2->Open(
      "select /*PRG#6123*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" from korva_fis.empresa "
      "where codigo_empresa in (select * from korva.empresas_permitidas)",
      1, 2, 1, pgWordSearch);
  // Leaving the search without a choice keeps the current company.
  if (escolha.IsNullOrEmpty()) return;
  EditEmpresaLocal->SetText(escolha.AsString());
  // Called directly so that the name beside the code is refreshed at once, without waiting for the
  // user to leave the box.
  EditEmpresaLocalExit(EditEmpresaLocal);
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalExit(TObject* /*Sender*/) {
  const std::string codigo = Trim(EditEmpresaLocal->Text());
  if (codigo.empty()) return;
  const Variant nome = BuscaValor("KORVA_FIS.EMPRESA", "Razao_social", "Codigo_Empresa", "", Variant(codigo));
  // A code that is not found clears the name instead of leaving that of another company.
  Label10->Caption = nome.IsNullOrEmpty() ? std::string() : nome.AsString();
}

void TF_GerarParcelasContasPagar::B_OKClick(TObject* /*Sender*/) {
  if (Trim(Edit1->Text()).empty()) {
    MessageDlg("Digite a quantidade de parcelas !", mtError, {mbOK});
    if (Edit1->CanFocus()) Edit1->SetFocus();
    return;
  }
  // Text that is not a whole number raises an exception here, before the confirmation and before
  // anything is written.
  const int n = StrToInt(Trim(Edit1->Text()));
  if (MessageDlg("Confirma a criação das parcelas?", mtInformation, {mbYes, mbNo}) != mrYes) {
    if (Edit1->CanFocus()) Edit1->SetFocus();
    return;
  }
  data::Query& t = *detalhe_.MainTable;
  // The new payables are copied from the source by SQL in the database, so edits still pending in
  // the editor would be missing from them. The save applies only while the editor is active, the
  // table is being edited or inserted, and DATA_BAIXA is empty.
  if (detalhe_.AtivaOuDesativa && t.FieldByName("DATA_BAIXA").IsNull() &&
      (t.State() == data::dsEdit || t.State() == data::dsInsert))
    detalhe_.Grava();
  // Lives outside the loop because GeraParcela fills it for the first instalment and advances it
  // for the following ones.
  NumeroParcela numero;
  // A refusal ends the run without the success message. Instalments committed before it remain.
  for (int k = 1; k <= n; ++k)
    if (!GeraParcela(k, n, numero)) return;
  MessageDlg("Parcelas geradas com sucesso !", mtInformation, {mbOK});
  if (Edit1->CanFocus()) Edit1->SetFocus();
}

bool TF_GerarParcelasContasPagar::GeraParcela(int k, int n, NumeroParcela& numero) {
  data::Query& t = *detalhe_.MainTable;
  const TDateTime base = cxDateEdit1->Date();
  // With the fixed date, every instalment falls on the base date itself. The other modes count
  // from the base, not from the previous instalment: a base of 10 January with 30 days gives 9
  // February for k = 1 and, outside leap years, 11 March for k = 2. By months, ADD_MONTHS turns 31
  // January into the last day of February and then into 31 March.
  TDateTime vencimento = base;
  if (AdrockRadioGroup1->ItemIndex() == 1)
    vencimento = Numero(ValorSQL("SELECT ADD_MONTHS(:BASE, :MESES) FROM DUAL",
                                 {{"BASE", Variant::FromDate(base)}, {"MESES", Variant(k)}}));
  else if (AdrockRadioGroup1->ItemIndex() == 2)
    vencimento = base + k * StrToInt(Trim(Edit2->Text()));
  const bool previsao = cxRadioGroup1->ItemIndex() == 1;
  const std::string origem = previsao ? "P" : t.FieldByName("ORIGEM").AsString();

  detalhe_.Verifica_Rateio();
  // A forecast takes local company and emission date from the panel, so both are required. The
  // checks come before a key is drawn or a row written, and Abort leaves by exception, which also
  // ends the loop in B_OKClick.
  if (previsao && Trim(EditEmpresaLocal->Text()).empty()) {
    MessageDlg("É necessário informar a Empresa Local!  ", mtError, {mbOK});
    Abort();
  }
  if (previsao && cxDateEdit2->Date() == 0) {
    MessageDlg("É necessário informar data de Emissão!  ", mtError, {mbOK});
    Abort();
  }

  const Variant fonte = t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
  v_new_sequencial = ProximoValorSequencia("korva_fin.sq_titulo_pagar");
  double valor = Numero(t.FieldByName("VALOR").Value());
  const Variant nota = t.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();
  // The last instalment of an entry note absorbs the rounding. With a note of 1000.00, a source of
  // 333.33 and two instalments, the source and the first add up to 666.66, so the second becomes
  // 333.34. The query sees the earlier instalments because they are already stored. Instalments of
  // origin "P" skip this, and a remainder of zero or less keeps the source's value.
  if (k == n && origem != "P" && !nota.IsNullOrEmpty()) {
    const double resto = Numero(ValorSQL(
        "SELECT /*PRG #6123*/ n.valor_total - (SELECT NVL(SUM(x.valor), 0) FROM korva_fin.titulo_pagar x "
        "WHERE x.sequencial_nota_entrada = n.sequencial_nota_entrada) "
        "FROM korva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = :NOTA",
        {{"NOTA", nota}}));
    if (resto > 0) {
      valor = resto;
      Label7->Caption = FormatFloat("##,###,##0.00", resto);
    }
  }

  // Only the first instalment reads the source's number. From "123/2/A" the run produces
  // "123-3/A", then "123-4/A": the counter is joined by '-' and the suffix by '/', whichever
  // separators the source used.
  if (k == 1) numero = DivideNumeroTitulo(t.FieldByName("NUMERO_TITULO").AsString());
  else ++numero.parcela;
  v_numero_titulo = numero.prefixo + "-" + std::to_string(numero.parcela);
  if (!numero.sufixo.empty()) v_numero_titulo += "/" + numero.sufixo;

  // A title number may repeat as long as company, species or supplier differs; a clash needs all
  // four to be equal.
  const bool duplicado =
      Numero(ValorSQL("SELECT /*PRG #6123*/ COUNT(*) FROM korva_fin.titulo_pagar WHERE numero_titulo = :NUMERO "
                      "AND codigo_empresa = :EMPRESA AND sequencial_especie_titulo = :ESPECIE "
                      "AND codigo_fornecedor = :FORNECEDOR",
                      {{"NUMERO", Variant(v_numero_titulo)},
                       {"EMPRESA", t.FieldByName("CODIGO_EMPRESA").Value()},
                       {"ESPECIE", t.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value()},
                       {"FORNECEDOR", t.FieldByName("CODIGO_FORNECEDOR").Value()}})) > 0;
  if (duplicado) {
    MessageDlg("Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e "
               "empresa!",
               mtWarning, {mbOK});
    return false;
  }

  const Variant novo(v_new_sequencial);
  try {
    // The nulls sent for emission date and local company when the origin is kept make the
    // statement's NVL fall back to the source's own values. The due date goes into both the
    // original and the current due date columns.
    ComCommit([&] {
      ExecutaSQL(kSqlInsereParcela,
                 {{"NOVO", novo},
                  {"NUMERO", Variant(v_numero_titulo)},
                  {"VENCIMENTO", Variant::FromDate(vencimento)},
                  {"VALOR", Variant(valor)},
                  {"ORIGEM", Variant(origem)},
                  {"EMISSAO", previsao ? Variant::FromDate(cxDateEdit2->Date()) : Variant::Null()},
                  {"LOCAL", previsao ? Variant(Trim(EditEmpresaLocal->Text())) : Variant::Null()},
                  {"FONTE", fonte}});
    });
    // Receives the final value, so the cost lines follow the remainder when the last instalment
    // was given one.
    ComCommit([&] { CopiaCustos(valor, novo, fonte); });
  } catch (...) {
    // Clears the key so that a failed instalment is not taken for a generated one, and passes the
    // exception on, which ends the loop.
    v_new_sequencial = 0;
    throw;
  }
  return true;
}

void TF_GerarParcelasContasPagar::CopiaCustos(double total, const Variant& novo, const Variant& fonte) {
  // If the new payable already has cost lines, they are kept as they are, so the distribution is
  // not entered twice.
  if (Numero(ValorSQL("SELECT COUNT(*) FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = :NOVO",
                      {{"NOVO", novo}})) > 0)
    return;
  data::Query linhas;
  linhas.SQL.SetText(
      "SELECT /*PRG #6123*/ codigo_objeto_custo, codigo_empenho, origem, id_historico, valor "
      "FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = :FONTE ORDER BY id_custo_titulo_pagar");
  linhas.ParamByName("FONTE").SetValue(fonte);
  linhas.Open();
  // The first pass only adds up the source's lines, because the difference from `total` must be
  // known before the last line is written. A source without lines produces none.
  double soma = 0;
  for (linhas.First(); !linhas.Eof(); linhas.Next()) soma += Numero(linhas.FieldByName("VALOR").Value());
  int restantes = linhas.RecordCount();
  for (linhas.First(); !linhas.Eof(); linhas.Next()) {
    double valor = Numero(linhas.FieldByName("VALOR").Value());
    // The last line takes the whole difference and the others are copied unchanged. Lines of 60
    // and 40 for a total of 90 give a sum of 100, so the second becomes 40 - (100 - 90) = 30.
    if (--restantes == 0) valor -= soma - total;
    // The value is rounded to cents, which removes the tiny floating-point residue the subtraction
    // can leave.
    ExecutaSQL(
        "INSERT /*PRG #6123*/ INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
        "codigo_objeto_custo, codigo_empenho, origem, id_historico, valor) "
        "VALUES (korva_fin.sq_custo_titulo_pagar.NEXTVAL, :NOVO, :OBJETO, :EMPENHO, :ORIGEM, :HISTORICO, :VALOR)",
        {{"NOVO", novo},
         {"OBJETO", linhas.FieldByName("CODIGO_OBJETO_CUSTO").Value()},
         {"EMPENHO", linhas.FieldByName("CODIGO_EMPENHO").Value()},
         {"ORIGEM", linhas.FieldByName("ORIGEM").Value()},
         {"HISTORICO", linhas.FieldByName("ID_HISTORICO").Value()},
         {"VALOR", Variant(std::round(valor * 100) / 100)}});
  }
}

}  // namespace korva::finance
