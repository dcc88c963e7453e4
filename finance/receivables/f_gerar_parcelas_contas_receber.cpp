/*
 * Turns one receivable into a run of instalments. B_OKClick saves a pending edit of the detail,
 * then for each instalment draws a key, works out the number and due date, looks for a duplicate
 * and runs the block that copies the source row inside the database. PartesNumeroTituloReceber
 * supplies the prefix and counter on the first round only; later rounds just count on. Since each
 * insert commits by itself, a stop midway leaves the earlier instalments in place.
 */
#include "finance/receivables/f_gerar_parcelas_contas_receber.h"

#include <cmath>

#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "frame/billing_checks.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/forms/toolbar_strip.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

// The source's number with its company's instalment separator and format (program 6085).
const char* const kSqlPartesNumero =
    "SELECT /*PRG #6085*/ T.NUMERO_TITULO, P.SEPARADOR_SUFIXO_PARCELA, P.FORMATO_SUFIXO_PARCELA "
    "FROM korva_fin.titulo_receber T LEFT JOIN korva_fin.parametros P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA "
    "WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE";

// Counts the receivables that share these five values. Due date and value are not compared, so
// instalments of one source are told apart by their number alone.
const char* const kSqlExisteNumero =
    "SELECT /*PRG #6085*/ COUNT(*) FROM korva_fin.titulo_receber WHERE NUMERO_TITULO = :NUMERO "
    "AND CODIGO_EMPRESA = :EMPRESA AND SEQUENCIAL_ESPECIE_TITULO = :ESPECIE AND DATA_EMISSAO = :EMISSAO "
    "AND CODIGO_CLIENTE = :CLIENTE";

// The instalment as a copy of the source, committed on its own.
const char* const kSqlInsereParcela = R"(BEGIN
  INSERT /*PRG #6085*/ INTO korva_fin.titulo_receber
    (sequencial_titulo_receber, numero_titulo, data_vencimento_original, data_vencimento,
     sequencial_cobranca, sequencial_nota_saida, sequencial_transportadora, codigo_empenho, codigo_cliente,
     sequencial_especie_titulo, codigo_tipo_baixa, codigo_representante, codigo_empresa, sequencial_titulo_anterior,
     sequencial_bordero, data_emissao, valor, multa, mora_diaria, desconto, data_desconto, data_baixa,
     valor_recebido, origem, justificativa, usuario_baixa, comissao, termo_responsabilidade, usuario_reabertura,
     data_reabertura, numero_titulo_banco, data_comissao, abatimento, despesas, numero_cobranca,
     numero_recno_dataflex, codigo_representante_baixa, sequencial_ad, codigo_indice, codigo_banco,
     sequencial_conta_corrente, banco_correspondente, observacao, data_lucro_perda, codigo_indice_lucro_perda,
     valor_lucro_perda, id_contrato, id_especie_cobranca, codigo_empresa_local, codigo_cliente_emitente,
     codigo_objeto_custo)
  SELECT :NOVO, :NUMERO, :VENCIMENTO, :VENCIMENTO,
         t.sequencial_cobranca, t.sequencial_nota_saida, t.sequencial_transportadora, t.codigo_empenho,
         t.codigo_cliente, t.sequencial_especie_titulo, t.codigo_tipo_baixa, t.codigo_representante,
         t.codigo_empresa, t.sequencial_titulo_anterior, t.sequencial_bordero, t.data_emissao, t.valor, t.multa,
         t.mora_diaria, t.desconto, t.data_desconto, t.data_baixa, t.valor_recebido, t.origem, t.justificativa,
         t.usuario_baixa, t.comissao, t.termo_responsabilidade, t.usuario_reabertura, t.data_reabertura,
         t.numero_titulo_banco, t.data_comissao, t.abatimento, t.despesas, t.numero_cobranca,
         t.numero_recno_dataflex, t.codigo_representante_baixa, t.sequencial_ad, t.codigo_indice, t.codigo_banco,
         t.sequencial_conta_corrente, t.banco_correspondente, t.observacao, t.data_lucro_perda,
         t.codigo_indice_lucro_perda, t.valor_lucro_perda, t.id_contrato, t.id_especie_cobranca,
         t.codigo_empresa_local, t.codigo_cliente_emitente, t.codigo_objeto_custo
    FROM korva_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = :FONTE;
  COMMIT;
END;)";

constexpr int kClausulaParcelasCriadas = 33;

}  // namespace

// Slashes and hyphens are first turned into the separator, then the first two separators delimit
// the parts. With no separator given, "1234/2-A" is read as "1234-2-A" and yields prefix "1234",
// counter "2" and suffix "A". Of a longer separator text only the first character counts.
PartesNumeroReceber PartesNumeroTituloReceber(const std::string& numero, const std::string& separador) {
  // Without a separator of its own the company cuts at the hyphen.
  const char sep = separador.empty() ? '-' : separador[0];
  // The replacement is one character for one, so positions found in this copy hold in numero too.
  // Prefix and suffix are cut from the untouched text: "10/2/A/B" keeps the suffix "A/B".
  std::string formatado = numero;
  for (char& c : formatado)
    if (c == '/' || c == '-') c = sep;
  PartesNumeroReceber partes;
  const size_t primeiro = formatado.find(sep);
  if (primeiro == std::string::npos) {
    partes.parcela = Trim(formatado);
  } else {
    partes.prefixo = numero.substr(0, primeiro);
    const size_t segundo = formatado.find(sep, primeiro + 1);
    if (segundo == std::string::npos) {
      partes.parcela = Trim(formatado.substr(primeiro + 1));
    } else {
      partes.parcela = Trim(formatado.substr(primeiro + 1, segundo - primeiro - 1));
      partes.sufixo = numero.substr(segundo + 1);
    }
  }
  // An empty counter, as in "1234-" or an empty number, is read as 1, so the first new instalment
  // becomes number 2.
  if (partes.parcela.empty()) partes.parcela = "1";
  return partes;
}

KORVA_REGISTER_FORM_ON(TF_GerarParcelasContasReceber, TF_Titulo_Receber_Novo_Detalhe);

TF_GerarParcelasContasReceber::TF_GerarParcelasContasReceber(TComponent* owner, TF_Titulo_Receber_Novo_Detalhe& detalhe)
    : TF_Single_Form(owner), detalhe_(detalhe) {
  SetName("F_GerarParcelasContasReceber");
  Caption = "Gerar Parcelas Contas Receber";
  B_OK = AddToolbarButton(*this, ToolBar1, "B_OK", "&OK", "Grava e fecha a tela");
  Add<TLabel>("Label_Parcelas")->Caption = "Parcelas";
  Edit1 = Add<TEdit>("Edit1");
  AdrockRadioGroup1 = Add<TRadioGroup>("AdrockRadioGroup1");
  AdrockRadioGroup1->Caption = "Prazo";
  // The order of the items matters: the handlers test the index, 0 for "Fixo" and 1 for "Projeção
  // Dias".
  AdrockRadioGroup1->Items.Add("Fixo");
  AdrockRadioGroup1->Items.Add("Projeção Dias");
  Label3 = Add<TLabel>("Label3");
  TLabel* dias = Add<TLabel>("Label_Dias");
  dias->Caption = "Dias";
  Edit2 = Add<TEdit>("Edit2");
  dias->FocusControl = Edit2;
  Edit2->SetText("30");
  Label_ValorParcela = Add<TLabel>("Label_ValorParcela");
  Label_ValorParcela->Caption = "Valor Parcela";
  Label7 = Add<TLabel>("Label7");
  Label_ValorContrato = Add<TLabel>("Label_ValorContrato");
  Label_ValorContrato->Caption = "Valor Contrato";
  // No caller gives a contract's value: the caption is hidden until one does.
  Label_ValorContrato->Visible = false;

  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  AdrockRadioGroup1->OnClick = [this](TObject* s) { AdrockRadioGroup1Click(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_GerarParcelasContasReceber::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  // The form can be shown again, so the key left by an earlier run is forgotten first.
  v_new_sequencial = 0;
  // Called by hand so that the visible controls match the current choice before the user has
  // clicked anything.
  AdrockRadioGroup1Click(AdrockRadioGroup1);
}

void TF_GerarParcelasContasReceber::Edit1Exit(TObject* /*Sender*/) {
  if (!Trim(Edit1->Text()).empty()) return;
  MessageDlg("Digite a quantidade de parcelas !", mtError, {mbOK});
  if (Edit1->CanFocus()) Edit1->SetFocus();
}

// Label3 and Edit2 are alternatives: exactly one of them is visible after this runs.
void TF_GerarParcelasContasReceber::AdrockRadioGroup1Click(TObject* /*Sender*/) {
  const bool fixo = AdrockRadioGroup1->ItemIndex() == 0;
  Label3->Visible = fixo;
  Edit2->Visible = !fixo;
}

void TF_GerarParcelasContasReceber::B_OKClick(TObject* /*Sender*/) {
  // Converted before the question is asked, so a count that cannot be read as a number ends the
  // click with nothing saved or created.
  const int n = StrToInt(Trim(Edit1->Text()));
  if (MessageDlg("Confirma a criação das parcelas?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  data::Query& titulo = *detalhe_.MainTable;
  // The insert block copies the source from the table, not from the form, so values still being
  // edited must be saved first or the instalments would miss them. The due date and the key are
  // read after this for the same reason.
  if (titulo.State() == data::dsEdit || titulo.State() == data::dsInsert) detalhe_.Grava();
  const data::Field& vencimento = titulo.FieldByName("DATA_VENCIMENTO");
  // The due date as a date, without its time.
  TDateTime data = vencimento.IsNull() ? 0.0 : std::floor(vencimento.AsDateTime());
  const Variant fonte = titulo.FieldByName("CHAVE").Value();
  const bool projecao = AdrockRadioGroup1->ItemIndex() == 1;
  int parcela = 1;
  std::string prefixo;
  for (int k = 1; k <= n; ++k) {
    // The interval is added before the insert, so even the first instalment falls after the
    // source: with 30 days and three instalments they are due 30, 60 and 90 days later. With
    // "Fixo" they all keep the source's date.
    if (projecao) data += StrToInt(Trim(Edit2->Text()));
    v_new_sequencial = ProximoValorSequencia("korva_fin.sq_titulo_receber");
    if (k == 1) {
      data::Query partes;
      partes.Name = "Q_PartesNumero";
      partes.SQL.SetText(kSqlPartesNumero);
      partes.ParamByName("CHAVE").SetValue(fonte);
      partes.Open();
      const PartesNumeroReceber numero = PartesNumeroTituloReceber(
          partes.FieldByName("NUMERO_TITULO").AsString(), partes.FieldByName("SEPARADOR_SUFIXO_PARCELA").AsString());
      prefixo = numero.prefixo;
      int atual = 0;
      // Numbering goes on from the source. "1234-2" cut at the hyphen gives 3, 4 and 5 for three
      // instalments, while "1234" without a separator is itself the counter and gives 1235. A
      // counter that is not a number starts the run at 1.
      parcela = TryStrToInt(numero.parcela, atual) ? atual + 1 : 1;
    } else {
      ++parcela;
    }
    v_numero_titulo =
        FormataNumeroTituloReceber(prefixo, "", "", titulo.FieldByName("CODIGO_EMPRESA").AsFloat(), parcela);
    // Company, species, issue date and customer come from the source because the copy will carry
    // exactly those values; only the number is new.
    const Variant existe = ValorSQL(kSqlExisteNumero, {{"NUMERO", Variant(v_numero_titulo)},
                                                       {"EMPRESA", titulo.FieldByName("CODIGO_EMPRESA").Value()},
                                                       {"ESPECIE", titulo.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value()},
                                                       {"EMISSAO", titulo.FieldByName("DATA_EMISSAO").Value()},
                                                       {"CLIENTE", titulo.FieldByName("CODIGO_CLIENTE").Value()}});
    if (!existe.IsNullOrEmpty() && existe.AsInteger() > 0) {
      MessageDlg("Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data emissão, "
                 "espécie e empresa!",
                 mtWarning, {mbOK});
      // A number already taken ends the whole run; it is not skipped in favour of the next one.
      return;
    }
    InsereClausulaIn(kClausulaParcelasCriadas, Variant(v_new_sequencial));
    try {
      data::Query insere;
      insere.Name = "Q_InsereParcela";
      // The block's column list and its SELECT list are matched by position, so a column added to
      // one must be added to the other at the same place.
      insere.SQL.SetText(kSqlInsereParcela);
      insere.ParamByName("NOVO").SetAsFloat(v_new_sequencial);
      insere.ParamByName("NUMERO").SetAsString(v_numero_titulo);
      // The block uses this parameter twice, for the original and for the current due date, so a
      // new instalment starts with both equal. A date of 0 stands for a source without one and is
      // stored as null.
      insere.ParamByName("VENCIMENTO").SetValue(data == 0 ? Variant::Null() : Variant::FromDate(data));
      insere.ParamByName("FONTE").SetValue(fonte);
      insere.ExecSQL();
    } catch (...) {
      // The key was drawn before the insert failed, so it is withdrawn here; the error then goes
      // on and ends the loop.
      v_new_sequencial = 0;
      throw;
    }
  }
  MessageDlg("Parcelas geradas com sucesso !", mtWarning, {mbOK});
  if (Edit1->CanFocus()) Edit1->SetFocus();
}

}  // namespace korva::finance
