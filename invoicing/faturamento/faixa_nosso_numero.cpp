// The nosso-número range check: whether the next bank number of a bank or bank account still
// lies in the range the bank assigned, with a warning when the range is used up or nearly so.
#include <exception>

#include "frame/aviso_fora_da_transacao.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/faixa_nosso_numero.h"
#include "invoicing/faturamento/f_mensagem_nosso_numero.h"
#include "invoicing/faturamento/faturamento_queries.h"
#include "platform/base/format.h"

namespace korva::invoicing {

namespace {

// Shown once the transaction that draws the boletos (the invoicing run's) has ended.
void MostraMensagemNossoNumero(const std::string& texto, const Variant& seqContaCorrente) {
  AvisaForaDaTransacao([texto, seqContaCorrente] {
    F_MensagemNossoNumero = CreateOwned<TF_MensagemNossoNumero>(ApplicationOwner());
    Owned<TF_MensagemNossoNumero> form(F_MensagemNossoNumero);
    form->lblMensagem->Caption = texto;
    form->SeqNumeroConta = seqContaCorrente;
    struct Libera {
      ~Libera() { F_MensagemNossoNumero = nullptr; }
    } libera;
    form->ShowModal();
  });
}

}  // namespace

bool TF_Faturamento::AcabouFaixaNN(const Variant& CodigoBanco, const Variant& SeqContaCorrente) {
  return AcabouFaixaNossoNumero(CodigoBanco, SeqContaCorrente, MensagemFaixa::LinhasSeparadas);
}

bool AcabouFaixaNossoNumero(const Variant& CodigoBanco, const Variant& SeqContaCorrente, MensagemFaixa layout) {
  bool resultado = false;
  // The boleto generation goes on whatever happens here: every error only ends the check.
  try {
    data::Query faixa;
    faixa.SQL.SetText(kSqlFaixaNossoNumero);
    faixa.ParamByName("CODIGO_BANCO").SetValue(CodigoBanco);
    faixa.ParamByName("SEQ_NUMERO_CONTA").SetValue(SeqContaCorrente);
    faixa.Open();
    if (faixa.IsEmpty() || faixa.FieldByName("NOSSO_NUMERO_FIM").IsNull()) return false;

    // A counter still below the range's start gives the start next, as the database side draws
    // it: the messages name the number the title would take.
    const Variant inicio = faixa.FieldByName("NOSSO_NUMERO_INI").AsVariant();
    double numero = faixa.FieldByName("NUMERO_BOLETO").AsFloat();
    if (!inicio.IsNullOrEmpty() && numero + 1 < inicio.AsDouble()) numero = inicio.AsDouble() - 1;
    const double fim = faixa.FieldByName("NOSSO_NUMERO_FIM").AsFloat();
    const double proximo = numero + 1;
    const bool porBanco = faixa.FieldByName("TIPO_NUMERACAO_BOLETO").AsString() == "B";
    const std::string conta = "da conta corrente " + faixa.FieldByName("NOME_CONTA").AsString() + " ";
    const std::string contato =
        "Entre em contato com o Banco " + faixa.FieldByName("NOME_BANCO").AsString() + ", para obter uma nova faixa.";
    const std::string detalhe =
        layout == MensagemFaixa::LinhasSeparadas
            ? "\rNosso-Número: \r Atual  -> " + FloatToStr(proximo) + "\r Limite -> " + FloatToStr(fim) + "\r\r" + contato
            : "\rNosso-Número:  Atual  -> " + FloatToStr(proximo) + " Limite -> " + FloatToStr(fim) + "\r" + contato;
    if (proximo >= fim) {
      resultado = proximo > fim;
      MostraMensagemNossoNumero("A faixa de nosso-número " + (porBanco ? std::string() : conta) + "acabou!" + detalhe,
                                SeqContaCorrente);
    } else if (numero + faixa.FieldByName("QUANTIDADE_RESTA_MSG").AsFloat() >= fim &&
               faixa.FieldByName("FLAG_MENSAGEM").AsInteger() == 1) {
      MostraMensagemNossoNumero(
          "A faixa de nosso-número atual " + (porBanco ? std::string() : conta) + "está acabando!!" + detalhe,
          SeqContaCorrente);
    }
  } catch (const std::exception&) {
  }
  return resultado;
}

}  // namespace korva::invoicing
