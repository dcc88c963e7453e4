// The freight-bill list: the rules applied before a bill is stored, on insert and on change. A
// refusal shows its message, brings the editor to the page of the field and focuses it, and
// abandons the store.
#include <functional>
#include <optional>
#include <string>

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "invoicing/fretes_ctrc/f_fretes_ctrc.h"
#include "invoicing/fretes_ctrc/f_fretes_ctrc_detalhe.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

// A field counts as blank when it is null or holds only spaces. A 0 counts as filled, so a code
// that may not be zero needs VazioOuZero instead.
bool Vazio(const data::Field& campo) { return campo.IsNull() || Trim(campo.AsString()).empty(); }
// The blank test comes first, so the number is read only from a field that holds something.
bool VazioOuZero(const data::Field& campo) { return Vazio(campo) || campo.AsFloat() == 0; }

// The editor's page and control of a field, when the editor is open.
struct Destino {
  // Index handed to the editor's PageControl1.
  int pagina;
  // Finds the control only when a refusal happens, from the editor passed in. A Destino can
  // therefore be built while no editor is open.
  std::function<TWinControl*(TF_Fretes_CTRC_Detalhe&)> controle;
};

// Brings the editor to the field and abandons the store.
[[noreturn]] void Abandona(const Destino& destino) {
  // Without an open editor there is nothing to focus, but the store is still abandoned below.
  if (TF_Fretes_CTRC_Detalhe* editor = F_Fretes_CTRC_Detalhe) {
    // The page has to be shown before the control is asked for focus, since a control on a hidden
    // page cannot take it.
    editor->PageControl1->SetActivePageIndex(destino.pagina);
    TWinControl* controle = destino.controle(*editor);
    if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
  }
  // Leaves by an exception, so no statement after a refusal runs. The callers rely on this and
  // have no return of their own.
  Abort();
}

// Shows the refusal first.
[[noreturn]] void Recusa(const std::string& mensagem, const Destino& destino, TMsgDlgType tipo = mtInformation) {
  MessageDlg(mensagem, tipo, {mbOK});
  Abandona(destino);
}

// Builds a destination from a page and a pointer to an editor member, such as Em(0, &E::DBEdit2).
// It is a template because the controls have different types; the lambda converts each one to
// TWinControl*.
template <class Controle>
Destino Em(int pagina, Controle* TF_Fretes_CTRC_Detalhe::*controle) {
  return {pagina, [controle](TF_Fretes_CTRC_Detalhe& editor) -> TWinControl* { return editor.*controle; }};
}

// Null and empty both become an empty string, so comparing two results does not report a change
// between them.
std::string Texto(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : valor.AsString(); }

// Another bill of the company and series holds the number.
bool NumeroTomado(const data::DataSet& frete, double numero) {
  // NVL on both sides makes two bills without a series compete for the same numbers, as a plain
  // comparison of nulls would never match. Excluding the bill's own id keeps a row that is already
  // written from counting as its own duplicate.
  return ValorSQL("SELECT COUNT(*) FROM korva_pec.frete_ctrc WHERE codigo_empresa = :empresa "
                  "AND NVL(serie, ' ') = NVL(:serie, ' ') AND numero_ctrc = :numero AND id_frete_ctrc <> :id",
                  {{"empresa", frete.FieldByName("CODIGO_EMPRESA").Value()},
                   {"serie", frete.FieldByName("SERIE").Value()},
                   {"numero", Variant(numero)},
                   {"id", frete.FieldByName("ID_FRETE_CTRC").Value()}})
             .AsDouble() > 0;
}

}  // namespace

// Settles the number of a bill whose number is new, called back through WhenWritten from
// Q_FretesBeforePost. A number the editor proposed may move forward, while one the clerk typed is
// either free or refused.
void TF_Fretes_CTRC::ConfirmaNumeroCTRC(data::DataSet& frete) {
  data::Field& campo = frete.FieldByName("NUMERO_CTRC");
  const double numero = campo.AsFloat();
  TF_Fretes_CTRC_Detalhe* editor = F_Fretes_CTRC_Detalhe;
  std::optional<double> proximo;
  // The next number is asked for only while the bill still carries the editor's proposal. Once the
  // clerk has typed another number, proximo stays empty and that number is kept.
  if (editor != nullptr && editor->numeroProposto && *editor->numeroProposto == numero) proximo = editor->ProximoNumeroCTRC();
  if (proximo && *proximo > numero) {
    // The numbering moved past the proposal since the editor was shown: another clerk's bill took
    // it. The bill takes the next number, as it would have had it been stored first.
    double novo = *proximo;
    while (NumeroTomado(frete, novo)) ++novo;
    // With a proposal of 120, a next number of 123, and 123 and 124 already taken, the bill gets
    // 125.
    campo.SetAsFloat(novo);
    // The proposal follows the new number, so a later comparison in this method still recognises
    // it as proposed and not typed.
    editor->numeroProposto = novo;
    const std::string aviso = "O número " + FormatFloat("0", numero) + " foi utilizado por outro usuário enquanto o "
                              "frete era digitado: o frete foi gravado com o número " + FormatFloat("0", novo) + ".";
    // The notice waits for the commit, so the clerk is not told of a number that a rollback would
    // take back. The text is captured by value because the local string is gone by then.
    Q_Fretes.GetDatabase().AfterCommit([aviso] { MessageDlg(aviso, mtInformation, {mbOK}); });
    return;
  }
  // Refused with the transaction undone before the clerk reads why.
  if (NumeroTomado(frete, numero))
    throw Exception("Já existe um CTRC com o número " + FormatFloat("0", numero) + " da série " +
                    Texto(frete.FieldByName("SERIE").Value()) + " nesta empresa. Informe outro número.");
}

// Runs the rules in sequence and stops at the first one that fails, because Recusa and Abandona do
// not return. Defaults come first, then the rules that apply only with UTILIZA_CTE, the rules for
// every bill, the questions to the clerk and the number check.
void TF_Fretes_CTRC::Q_FretesBeforePost(data::DataSet& DataSet) {
  using E = TF_Fretes_CTRC_Detalhe;
  const auto campo = [&DataSet](const char* nome) -> data::Field& { return DataSet.FieldByName(nome); };

  // A blank return date takes the issue date. If that is blank too, the check on DATA_EMISSAO
  // below refuses the bill.
  if (Vazio(campo("DATA_RETORNO"))) campo("DATA_RETORNO").SetValue(campo("DATA_EMISSAO").Value());
  if (Vazio(campo("NUMERO_CTRC"))) Recusa("É necessário Informar o número CTRC!", Em(0, &E::DBEdit2));
  if (Vazio(campo("DATA_EMISSAO"))) Recusa("É necessário Informar a data de Emissão!", Em(0, &E::DBDateEdit1));

  AbreParametros();
  // Without a parameter row the flag is false, and the stricter block below is skipped.
  const bool utilizaCte = !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName("UTILIZA_CTE").AsInteger() == 1;
  // These checks look for blanks only. A city, sender or recipient code of 0 passes here and is
  // refused further down by VazioOuZero, with the other message.
  if (utilizaCte) {
    if (Vazio(campo("ID_CIDADE_COLETA")))
      Recusa("É necessário Informar o Local de Coleta!", Em(1, &E::DBNumEdit20));
    if (Vazio(campo("TOTAL_FATURA"))) Recusa("É necessário Informar o Valor da Fatura!", Em(2, &E::DBNumEdit4));
    if (Vazio(campo("ID_CIDADE_ENTREGA")))
      Recusa("É necessário Informar o Local da Entrega!", Em(1, &E::DBNumEdit21));
    if (Vazio(campo("ID_ENTIDADE_REMETENTE")))
      Recusa("É necessário Informar dados do Remetente!", Em(0, &E::DBNumEdit6));
    if (Vazio(campo("ID_ENTIDADE_DESTINATARIO")))
      Recusa("É necessário Informar dados do Destinatário!", Em(0, &E::DBNumEdit8));
    if (Vazio(campo("SITUACAO_TRIBUTACAO_ICMS")))
      Recusa("É necessário Informar a Situação Tributária do ICMS!", Em(0, &E::DBEdit23));
    // An unknown tax situation also yields an empty value here and so counts as having no
    // reduction. The lookup at the end of this block is what refuses it.
    const Variant reducao = BuscaValor("korva_fis.situacao_tributaria", "codigo_tipo_reducao",
                                       "codigo_situacao_tributaria", "", campo("SITUACAO_TRIBUTACAO_ICMS").Value());
    const bool temReducao = !reducao.IsNullOrEmpty() && reducao.AsDouble() != 0;
    if (temReducao && (campo("ALIQUOTA_REDUCAO").IsNull() || campo("ALIQUOTA_REDUCAO").AsFloat() == 0))
      Recusa("É necessário informar o campo Alíquota de Redução!", Em(0, &E::DBNumEdit19));
    if (Vazio(campo("CODIGO_NATUREZA_OPERACAO"))) Recusa("É necessário Informar o CFOP.", Em(0, &E::DBEdit10));
    if (Vazio(campo("QUEMPAGA")))
      Recusa("É necessário Informar o campo Quem Paga do Frete!", Em(0, &E::DBRadioGroup1));
    if (Vazio(campo("CODIGO_VEICULO")))
      Recusa("É necessário Informar o campo Código Veículo!", Em(0, &E::DBEdit22));
    // Looks the code up by itself, so an empty result means the table has no such situation.
    if (BuscaValor("korva_fis.situacao_tributaria", "codigo_situacao_tributaria", "codigo_situacao_tributaria", "",
                   campo("SITUACAO_TRIBUTACAO_ICMS").Value())
            .IsNullOrEmpty())
      Recusa("Situação Tributária ICMS inexistente !", Em(0, &E::DBEdit23), mtError);
  }

  // A null note stays null instead of becoming an empty text.
  campo("OBSERVACAO").SetValue(campo("OBSERVACAO").IsNull() ? Variant() : Variant(UpperCase(campo("OBSERVACAO").AsString())));
  // Overwrites whatever company the record held. NumeroTomado later reads this field, so it must
  // be set before the number is checked.
  campo("CODIGO_EMPRESA").SetValue(Variant(EmpresaSelecionada()));
  // A new bill gets neither the changing user nor the changed mark.
  if (DataSet.State() == data::dsEdit) {
    campo("USUARIO_ALTERACAO").SetValue(Variant(UsuarioAtual()));
    campo("ALTERADO").SetValue(Variant(1));
  }

  // From here on the rules hold whether or not UTILIZA_CTE is set, and a code of 0 is refused like
  // a blank one.
  if (VazioOuZero(campo("ID_ENTIDADE_REMETENTE")))
    Recusa("O campo Entidade do Remetente não foi informado!", Em(0, &E::DBNumEdit6));
  if (VazioOuZero(campo("ID_ENTIDADE_DESTINATARIO")))
    Recusa("O campo Entidade do Destinatário não foi informado!", Em(0, &E::DBNumEdit8));
  if (VazioOuZero(campo("ID_NATUREZA_CARGA")))
    Recusa("O campo Natureza Carga não foi informado!", Em(2, &E::DBNumEdit9));
  if (VazioOuZero(campo("ID_CIDADE_COLETA")))
    Recusa("O campo Local de Coleta não foi informado!", Em(1, &E::DBNumEdit20));
  if (VazioOuZero(campo("ID_CIDADE_ENTREGA")))
    Recusa("O campo Local de Entrega não foi informado!", Em(1, &E::DBNumEdit21));
  if (Vazio(campo("CODIGO_NATUREZA_OPERACAO"))) Recusa("O campo CFOP não foi informado!", Em(0, &E::DBEdit10));
  // The operation must exist with operacao 'S'. A code registered with another value there is
  // refused as nonexistent too.
  if (ValorSQL("SELECT codigo_natureza_operacao FROM korva_mat.natureza_operacao "
               " WHERE codigo_natureza_operacao = TO_NUMBER(:cfop) AND operacao = 'S'",
               {{"cfop", campo("CODIGO_NATUREZA_OPERACAO").Value()}})
          .IsNullOrEmpty())
    Recusa("Natureza de Operação inexistente !", Em(0, &E::DBEdit10), mtError);

  // A bill without a trip skips the question. A blank driver or plate matches no row, since SQL
  // equality with null is never true, so the clerk is asked then as well. Any answer but yes
  // abandons the store without a second message.
  if (!Vazio(campo("ID_VIAGEM_TRANSPORTADORA")) &&
      ValorSQL("SELECT id_viagem_transportadora FROM korva_ven.viagem_transportadora "
               " WHERE id_viagem_transportadora = :viagem AND codigo_motorista = :motorista AND placa_veiculo = :placa",
               {{"viagem", campo("ID_VIAGEM_TRANSPORTADORA").Value()},
                {"motorista", campo("CODIGO_MOTORISTA").Value()},
                {"placa", campo("PLACA").Value()}})
          .IsNullOrEmpty() &&
      MessageDlg("Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? ",
                 mtConfirmation, mbYesNo) != mrYes)
    Abandona(Em(0, &E::DBEdit18));

  if (!Vazio(campo("CODIGO_VEICULO")) && utilizaCte) {
    const Variant rntrc = BuscaValor("korva_fro.equipamento", "rntrc", "codigo_equipamento", "",
                                     campo("CODIGO_VEICULO").Value());
    if (rntrc.IsNullOrEmpty())
      Recusa("É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!",
             Em(0, &E::DBEdit22), mtError);
  }

  // The number is checked on insert, or on change when it differs from the stored one. A bill
  // saved again under its own number skips the check.
  const bool numeroNovo = DataSet.State() == data::dsInsert ||
                          Texto(campo("NUMERO_CTRC").Value()) != Texto(campo("NUMERO_CTRC").OldValue());
  // A duplicate therefore surfaces as an exception from ConfirmaNumeroCTRC and not as a refusal
  // that focuses the field.
  if (numeroNovo) DataSet.WhenWritten([this, &DataSet] { ConfirmaNumeroCTRC(DataSet); });

  const bool registro70 = !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName("REGISTRO_70").AsInteger() == 1;
  // Missing data of the transported invoice is only a warning: the clerk may answer yes and store
  // the bill as it is.
  if (registro70 &&
      (Vazio(campo("SERIE_NF_TRANSPORTADA")) || campo("EMISSAO_NF_TRANSPORTADA").IsNull() ||
       campo("TOTAL_NF_TRANSPORTADA").IsNull() || campo("MODELO_NF_TRANSPORTADA").IsNull()) &&
      MessageDlg("A Categoria de pedido dos parâmetros de venda referente a saídas de fretes está parametrizada para "
                 "gerar o arquivo 70 do Sintegra,e está faltando informar alguns campos referente a nota fiscal "
                 "transportada, essas informações são necessárias para geração do Sintegra. Deseja Continuar? ",
                 mtConfirmation, mbYesNo) != mrYes)
    Abandona(Em(2, &E::DBNumEdit9));
}

}  // namespace korva::invoicing
