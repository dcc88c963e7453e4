/*
 * Prints the boletos of the selected notes on plain paper, taking one receivable per row of a
 * single query. The click handler checks the dialog's values, builds and opens that query and
 * loops over it; the other methods work on its current row. For each row the bank, correspondent,
 * number and account are put in members first, because the filling methods read them from there.
 * The title object gbBoleto is shared by all rows and rebuilt for each. It is either printed
 * directly or followed by a hand-over to CobreBemX, and both paths share the account part.
 */
#include "invoicing/nota_faturada/boleto_laser.h"

#include <cmath>

#include "edoc/boleto/boleto_sql.h"
#include "edoc/boleto/f_edoc_impressao_boleto.h"
#include "edoc/boleto/regras_boleto.h"
#include "frame/billing_checks.h"
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/utils/string_utils.h"
#include "invoicing/faturamento/faixa_nosso_numero.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_faturada/boleto_laser_sql.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva {

namespace {

// Decides how the selected notes reach the query: through the table KORVA.CLAUSULA_IN for these
// two values, as a literal list for any other.
bool FrigorificoOuSoap(const std::string& ramo) { return ramo == "FRIG" || ramo == "SOAP"; }

}  // namespace

// Gives the fixed queries their SQL once. Q_Impressao_Boleto_Laser gets only a name here, since
// its text depends on the selection and is put together at each click from one of the two base
// texts.
TImpressaoBoletoLaser::TImpressaoBoletoLaser() {
  Q_Impressao_Boleto_Laser.Name = "Q_Impressao_Boleto_Laser";
  Q_Parametros.Name = "Q_Parametros";
  Q_Parametros.SQL.SetText(edoc::kSqlParametros);
  Q_ParametrosFinanceiro.Name = "Q_ParametrosFinanceiro";
  Q_ParametrosFinanceiro.SQL.SetText(edoc::kSqlParametrosFinanceiro);
  Q_DadosCedente.Name = "Q_DadosCedente";
  Q_DadosCedente.SQL.SetText(edoc::kSqlDadosCedente);
  Q_AgenciaBoleto.Name = "Q_AgenciaBoleto";
  Q_AgenciaBoleto.SQL.SetText(edoc::kSqlAgenciaBoleto);
  Q_Observacao_Banco.Name = "Q_Observacao_Banco";
  Q_Observacao_Banco.SQL.SetText(kSqlObservacaoBancoLaser);
  sql_boleto_laser = SqlBoletoLaserNotas();
  sql_boleto_avulso = SqlBoletoLaserNotasAvulsas();
}

// Being static, it can be called from the captureless lambda that ImprimeTitulo passes to the
// numbering.
bool TImpressaoBoletoLaser::AcabouFaixaNN(const Variant& CodigoBanco, const Variant& SeqContaCorrente) {
  return invoicing::AcabouFaixaNossoNumero(CodigoBanco, SeqContaCorrente, invoicing::MensagemFaixa::LinhaUnica);
}

// The bank and the selection are checked before any query is opened. Each failed check shows its
// message and ends the run through Abort, so reabreNotas is called only when the end of the method
// is reached.
void TImpressaoBoletoLaser::B_ImpressaoLaserClick() {
  // 1, 2.
  if (CurrencyEdit1 == 0) {
    ShowMessage("Não é possível imprimir os boletos para o banco 000!!!");
    Abort();
  }
  if (NotasSelecionadas.empty()) {
    MessageBox("Selecione alguma Nota para poder imprimir o boleto!!!", ".:: Advertência ::.", MB_ICONWARNING);
    Abort();
  }
  // 3. The selected notes (whole keys, so the list can only hold numbers).
  const bool frigorifico = FrigorificoOuSoap(RamoAtividade);
  // clausula_in is a member and keeps its text between clicks, so it is emptied along with the
  // table list before the new selection is added.
  clausula_in.clear();
  LimpaClausulaIn(0);
  for (double nota : NotasSelecionadas) {
    if (frigorifico) {
      // Key 0 has to match the CHAVE = 0 in the WHERE clause below.
      InsereClausulaIn(0, Variant(nota));
    } else {
      // Notes 101, 102 and 205 give "101,102,205"; the "0" format writes them without decimals.
      clausula_in += (clausula_in.empty() ? "" : ",") + FormatFloat("0", nota);
    }
  }
  // 4.
  data::Query& Q = Q_Impressao_Boleto_Laser;
  Q.Close();
  // The base text is chosen by whether the manual-invoice form exists. Both texts must name their
  // source t and leave the outer WHERE and ORDER BY to be appended here.
  std::string texto = invoicing::F_Nota_Avulsa != nullptr ? sql_boleto_avulso : sql_boleto_laser;
  texto += frigorifico ? " WHERE t.sequencial_nota_saida in ( SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0) "
                       : " WHERE t.sequencial_nota_saida in (" + clausula_in + ") ";
  texto += " ORDER BY t.nota_saida ";
  Q.SQL.SetText(texto);
  Q.ClearFields();
  Q.AddField("DATA_VENCIMENTO", data::ftDateTime);
  Q.ParamByName("BANCO").SetAsFloat(CurrencyEdit1);
  // DateOf drops the time of day, so the query gets a plain date.
  Q.ParamByName("DATA_BASE").SetAsDateTime(DateOf(AdrockDateTimeEdit1));
  Q.ParamByName("OPCAO_VALOR").SetAsInteger(0);
  Q.Open();
  // 5.
  if (Q.IsEmpty()) {
    MessageDlg("Não há boletos a serem impressos para este banco!", mtError, {mbOK});
    Abort();
  }
  // This looks at the row the query opens on, which is the first one.
  if (Q.FieldByName("CONTA_CORRENTE_DEFAULT").IsNull()) {
    MessageDlg("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!", mtError, {mbOK});
    Abort();
  }
  // 6, 7.
  Q_ParametrosFinanceiro.Close();
  Q_ParametrosFinanceiro.ParamByName("CODIGO_EMPRESA").SetValue(Q.FieldByName("CODIGO_EMPRESA").AsVariant());
  Q_ParametrosFinanceiro.Open();
  // One answer, asked for the first row's note, holds for the whole run: when it is false nothing
  // is numbered or printed, and the method goes straight on to step 8.
  if (BoletosNotaHomologados(Q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat())) {
    for (Q.First(); !Q.Eof(); Q.Next()) ImprimeTitulo();
  }
  // 8.
  if (reabreNotas) reabreNotas();
}

// Handles the current row in a fixed order: account data, component, number, filling, printing. An
// Abort in here ends the whole loop, so the rows after it are not reached, while boletos already
// printed keep their numbers.
void TImpressaoBoletoLaser::ImprimeTitulo() {
  data::Query& Q = Q_Impressao_Boleto_Laser;
  // 1, 2.
  Codigo_Banco = Q.FieldByName("CODIGO_BANCO").AsFloat();
  Banco_Correspondente = Q.FieldByName("BANCO_CORRESPONDENTE").AsVariant();
  // Closed first so that Open runs again with this row's accounts; the result is read and closed
  // in PreencheContaBoleto.
  Q_AgenciaBoleto.Close();
  Q_AgenciaBoleto.ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(Q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").AsVariant());
  Q_AgenciaBoleto.ParamByName("SEQ_CONTA_CORRESPONDENTE").SetValue(Q.FieldByName("SEQ_CONTA_CORRESPONDENTE").AsVariant());
  Q_AgenciaBoleto.Open();
  edoc::AbreDadosEmpresa(Q_Parametros, Q_DadosCedente, Q);

  // An account of the boleto component: nothing is numbered when nothing can be printed, so
  // the component and its images come before the number.
  const bool componente = Q.FieldByName("UTILIZA_COBREBEMX").AsInteger() == 1;
  if (componente) PreparaCobreBemX();

  // 3, 4. The range, checked before the title is numbered (committed before its boleto prints): with
  // the range used up no number is drawn and the boleto is not printed.
  if (!Banco_Correspondente.IsNullOrEmpty()) {
    // The number comes from the range of the bank that goes with the chosen account: a title of
    // bank 399 with correspondent 320 is numbered for 320 on the correspondent account.
    // sequencial_conta also selects the remark later, in PreencheBoleto.
    banco_NN = Banco_Correspondente.AsDouble();
    sequencial_conta = Q.FieldByName("SEQ_CONTA_CORRESPONDENTE").AsFloat();
  } else {
    banco_NN = Codigo_Banco;
    sequencial_conta = Q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").AsFloat();
  }
  const double titulo = Q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
  const std::optional<std::string> nossoNumero = edoc::NossoNumeroDentroDaFaixa(
      titulo, banco_NN, sequencial_conta,
      [](const Variant& banco, const Variant& conta) { return AcabouFaixaNN(banco, conta); });
  // The dereference below relies on Abort not returning: an empty result must never get past this
  // block.
  if (!nossoNumero) {
    MessageDlg(edoc::MensagemFaixaEsgotada(titulo, banco_NN), mtError, {mbOK});
    Abort();
  }
  NumeroBoletoTitulo = *nossoNumero;

  // 5. Accounts printing through the boleto component CobreBemX, over the account's part of
  // the boleto.
  if (componente) {
    // For bank 104 the component gets the number without its first character, so "14000001"
    // becomes "4000001". The direct path below keeps the number whole.
    if (Codigo_Banco == 104 && !NumeroBoletoTitulo.empty()) NumeroBoletoTitulo.erase(0, 1);
    // Only the account part of gbBoleto is filled on this path; PreencheBoleto, with its amounts,
    // instructions and payer, is not run.
    PreencheContaBoleto();
    ImprimeBoletoCobreBemX();
    return;
  }
  PreencheBoleto();
  gbBoleto.Imprimir();
}

// Returns an empty text when there is no remark row or its text is null. Q_Observacao_Banco is
// deliberately left open on return, because PreencheBoleto still tests it and then closes it.
std::string TImpressaoBoletoLaser::Observacao(double conta) {
  data::Query& Q = Q_Impressao_Boleto_Laser;
  const std::string correspondente =
      Banco_Correspondente.IsNullOrEmpty() ? "" : FormatFloat("0", Banco_Correspondente.AsDouble());
  Q_Observacao_Banco.Close();
  // Only correspondent 320 replaces the bank in this lookup. With any other correspondent the
  // title's own bank is searched, together with the account passed in.
  Q_Observacao_Banco.ParamByName("BANCO").SetAsFloat(correspondente == "320" ? 320 : Codigo_Banco);
  Q_Observacao_Banco.ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetAsFloat(conta);
  Q_Observacao_Banco.Open();
  if (Q_Observacao_Banco.IsEmpty() || Q_Observacao_Banco.FieldByName("OBSERVACAO_BOLETO").IsNull()) return "";
  const double titulo = Q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
  std::string texto = Q_Observacao_Banco.FieldByName("OBSERVACAO_BOLETO").AsString();
  texto = edoc::TF_eDocImpressaoBoleto::SubstituiNumeroNota(texto, titulo);
  texto = edoc::TF_eDocImpressaoBoleto::SubstituiNumeroPedido(texto, titulo);
  texto = edoc::TF_eDocImpressaoBoleto::SubstituiCodigoClienteAgente(texto, titulo);
  const double abatimento = Q.FieldByName("DESCONTO_ABATIMENTO").AsFloat();
  // Without an abatement the placeholder is removed, so no sentence about a zero amount is
  // printed.
  texto = StringReplace(texto, "<valor abatimento>",
                        abatimento > 0 ? " Conceder Abatimento de R$" + FormatFloat(",0.00", abatimento) + " sobre o Valor do Título"
                                       : "",
                        rfReplaceAll);
  // The fine goes in as a bare number, with no currency sign, percent sign or fixed decimals; the
  // remark's own text has to supply them.
  return StringReplace(texto, "<valor_multa>", FloatToStr(Q.FieldByName("VALOR_MULTA").AsFloat()), rfReplaceAll);
}

// Replaces gbBoleto as a whole, so it must run before anything else is set on the title. It
// expects Q_AgenciaBoleto and Q_DadosCedente to be open already for the current row, as
// ImprimeTitulo leaves them.
void TImpressaoBoletoLaser::PreencheContaBoleto() {
  data::Query& Q = Q_Impressao_Boleto_Laser;
  auto S = [&Q](const char* campo) { return Q.FieldByName(campo).AsString(); };
  auto N = [&Q](const char* campo) { return Q.FieldByName(campo).AsFloat(); };
  auto I = [&Q](const char* campo) { return Q.FieldByName(campo).AsInteger(); };
  auto D = [this](const char* campo) { return Q_DadosCedente.FieldByName(campo).AsString(); };
  // Each receivable starts from a fresh title: nothing of the previous receivable's boleto
  // (guarantor, contract, beneficiary address …) reaches this one.
  gbBoleto = boleto::TgbTitulo();
  boleto::TgbTitulo& t = gbBoleto;
  boleto::TContaBancaria& conta = t.Cedente.ContaBancaria;
  const std::string correspondente =
      Banco_Correspondente.IsNullOrEmpty() ? "" : FormatFloat("0", Banco_Correspondente.AsDouble());

  t.LocalPagamento = edoc::LocalPagamentoBoleto(Q.FieldByName("LOCAL_PAGAMENTO").AsVariant(), Codigo_Banco, S("CIDADE"));  // 1
  t.DataVencimento = Q.FieldByName("DATA_VENCIMENTO").IsNull() ? 0 : Q.FieldByName("DATA_VENCIMENTO").AsDateTime();  // 2
  t.DataJuliana = S("VENCIMENTO_JULIANO");
  t.Parcela = S("PARCELA");
  t.TipoIdentificadorBoleto = I("TIPO_IDENTIFICADOR_BOLETO");
  t.CobrancaRegistrada = I("COBRANCA_REGISTRADA");
  conta.Banco.Codigo = edoc::CodigoBancoImpresso(Codigo_Banco);  // 3
  // The beneficiary name on the receivable's row wins; the company's name is used only when that
  // one is empty.
  t.Cedente.Nome = S("NOME_CEDENTE").empty() ? D("CEDENTE") : S("NOME_CEDENTE");  // 4
  if (I("IMPRIME_ENDERECO_CEDENTE") == 1) t.Cedente.EnderecoCedente = S("ENDERECO_CEDENTE");  // 5
  // Padded with zeros to nine digits: 12345 becomes 000012345.
  t.Cedente.CodigoCedente = FormatFloat("000000000", N("CODIGO_CEDENTE"));  // 6
  t.Cedente.DigitoCodigoCedente = S("DIGITO_CEDENTE");
  // Caixa's 7-character beneficiary code is taken whole, as the other boleto runs take it.
  t.Cedente.Cedente7posicoes = edoc::CedenteSetePosicoes(Codigo_Banco, S("CODIGO_CEDENTE"));
  t.Cedente.IdentificacaoEmpresa = S("IDENTIFICACAO_EMPRESA_COBRANCA");  // 7
  t.Cedente.CodigoConvenio = S("CODIGO_EMPRESA_BANCO");
  edoc::PreencheContaBancaria(conta, Q, correspondente);  // 8
  // Anything other than "S", an empty value included, counts as not accepted.
  t.AceiteDocumento = S("ACEITE_COBRANCA") == "S" ? boleto::adSim : boleto::adNao;  // 9
  if (Codigo_Banco == 453) {  // 10
    // Copy counts from 1. "ABCD0112345678" gives type "01", contract "1234567" and digit "8".
    const std::string identificacao = S("IDENTIFICACAO_EMPRESA_COBRANCA");
    conta.TipoContrato = Copy(identificacao, 5, 2);
    conta.NumeroContrato = Copy(identificacao, 7, 7);
    conta.DigitoContrato = Copy(identificacao, 14, 1);
  }
  // Runs after steps 4 to 7, so whatever it writes into the beneficiary prevails over them.
  if (correspondente == "320") edoc::PreencheCedenteEmpresa(t.Cedente, Q_DadosCedente);  // 11
  if (Codigo_Banco == 399 && I("COBRANCA_REGISTRADA") == 0) {  // 12
    t.Cedente.Endereco.Rua = S("ENDERECO_CEDENTE");
    t.Cedente.Endereco.Complemento = S("COMPLEMENTO_CEDENTE");
  }
  edoc::PreencheAgencias(conta, Q_AgenciaBoleto);  // 13
  // Its last use for this receivable; ImprimeTitulo opens it again with the next row's accounts.
  Q_AgenciaBoleto.Close();
  t.Carteira = edoc::CarteiraBoleto(Q.FieldByName("CARTEIRA_IMPRESSAO").AsVariant(), Codigo_Banco,  // 15
                                    I("COBRANCA_REGISTRADA"), I("TIPO_COBRANCA_CARTEIRA"), Metodo_Faturamento, S("CARTEIRA"));
  // 20.
  const std::string especie = TiraBrancos(S("ESPECIE_BOLETO"));
  // Any other species leaves the value of the fresh title, which the invoice species of
  // PreencheBoleto may still replace if it is edRecibo.
  if (especie == "DM") t.EspecieDocumento = boleto::edDuplicataMercantil;
  if (especie == "DMI") t.EspecieDocumento = boleto::edDuplicataMercantialIndicacao;
  // 25.
  Q_ParametrosFinanceiro.Close();
  // Opened again for each row, since the click handler opened it only for the first row's company.
  Q_ParametrosFinanceiro.ParamByName("CODIGO_EMPRESA").SetValue(Q.FieldByName("CODIGO_EMPRESA").AsVariant());
  Q_ParametrosFinanceiro.Open();
  // With no parameter row the delivery-ticket setting of the fresh title stays as it is.
  if (!Q_ParametrosFinanceiro.IsEmpty()) {
    t.ImprimeComprovanteEntrega =
        Q_ParametrosFinanceiro.FieldByName("IMPRIME_COMPROVANTE_ENTREGA").AsInteger() == 1 ? boleto::aSim : boleto::aNao;
  }
}

// Fills the title for direct printing. The account part comes first because it starts the title
// afresh; the document, amounts, instructions and payer go on top. NumeroBoletoTitulo,
// sequencial_conta and the bank members must already belong to this row.
void TImpressaoBoletoLaser::PreencheBoleto() {
  data::Query& Q = Q_Impressao_Boleto_Laser;
  auto S = [&Q](const char* campo) { return Q.FieldByName(campo).AsString(); };
  auto N = [&Q](const char* campo) { return Q.FieldByName(campo).AsFloat(); };
  auto I = [&Q](const char* campo) { return Q.FieldByName(campo).AsInteger(); };
  auto D = [this](const char* campo) { return Q_DadosCedente.FieldByName(campo).AsString(); };
  PreencheContaBoleto();  // 1 to 13, 15, 20, 25
  boleto::TgbTitulo& t = gbBoleto;
  const std::string correspondente =
      Banco_Correspondente.IsNullOrEmpty() ? "" : FormatFloat("0", Banco_Correspondente.AsDouble());
  // The methods' invoice species; the wallet's own species (step 20) prevails over it.
  const auto fatura = [&t] {
    if (t.EspecieDocumento == boleto::edRecibo) t.EspecieDocumento = boleto::edFatura;
  };

  t.DataDocumento = Q.FieldByName("DATA_EMISSAO").IsNull() ? 0 : Q.FieldByName("DATA_EMISSAO").AsDateTime();  // 14
  t.NumeroDocumento = S("NUMERO_TITULO");
  t.DataProcessamento = Now();
  t.NossoNumero = NumeroBoletoTitulo;
  const double valor = N("VALOR");
  // Rounded to four decimals, not two: 100.12348 becomes 100.1235.
  t.ValorDocumento = std::round(valor * 10000.0) / 10000.0;  // 16
  // The same column VALOR_DESCONTO is an abatement for these three methods and a discount for the
  // others. Only METODO_E gives the abatement a date.
  if (Metodo_Faturamento == "METODO_C" || Metodo_Faturamento == "METODO_H" || Metodo_Faturamento == "METODO_E") {  // 17
    t.ValorAbatimento = N("VALOR_DESCONTO");
    if (Metodo_Faturamento == "METODO_E" && !Q.FieldByName("DATA_DESCONTO").IsNull()) {
      t.DataAbatimento = Q.FieldByName("DATA_DESCONTO").AsDateTime();
    }
  } else {
    if (!Q.FieldByName("DATA_DESCONTO").IsNull()) t.DataDesconto = Q.FieldByName("DATA_DESCONTO").AsDateTime();
    t.ValorDesconto = N("VALOR_DESCONTO");
  }
  // Under METODO_C MORA_DIARIA is a percentage of the title: 1000.00 at 0.2 gives 2.00 a day.
  // Otherwise it is already the daily amount.
  const double mora = Calculo_Mora == "METODO_C" ? valor * N("MORA_DIARIA") / 100 : N("MORA_DIARIA");  // 18
  t.ValorMoraJuros = std::round(mora * 10000.0) / 10000.0;

  // 19. Remark and instruction lines.
  t.Instrucoes.clear();
  // Observacao has to be called before the next line, which reads the data set it leaves open. The
  // test is on the stored remark and not on the returned text, so a remark that ends up empty
  // after its placeholders are replaced still counts as one.
  const std::string observacao = Observacao(sequencial_conta);
  const bool comObservacao = !Q_Observacao_Banco.IsEmpty() && !Q_Observacao_Banco.FieldByName("OBSERVACAO_BOLETO").IsNull();
  if (comObservacao) {
    if (correspondente != "320") t.Instrucoes.push_back("  ");
    t.Instrucoes.push_back(observacao);
  }
  Q_Observacao_Banco.Close();
  // At most one branch adds lines. METODO_B and METODO_H add theirs even beside a remark, whereas
  // under METODO_E a stored remark suppresses the standard lines.
  if (Metodo_Faturamento == "METODO_B" && I("EMPRESA_LOCAL") == 1) {
    edoc::LinhasMetodoB(t.Instrucoes, valor, D("CGC"), comObservacao, S("CODIGO_CLIENTE_REPRESENTANTE"), N("NOTA_SAIDA"));
  } else if (Metodo_Faturamento == "METODO_E" && !comObservacao) {
    // Bank 453 is tested first, so it gets its 05-day lines even with correspondent 320; any other
    // bank with that correspondent gets none.
    if (Codigo_Banco == 453) {
      fatura();
      t.Instrucoes.push_back("Apos o vencimento cobrar " + FloatToStr(N("MULTA")) + "%");
      t.Instrucoes.push_back("Sujeito a protesto apos 05 dias do vencimento");
    } else if (correspondente != "320") {
      fatura();
      t.Instrucoes.push_back("Apos o vencimento cobrar " + FloatToStr(N("MULTA")) + "%");
      t.Instrucoes.push_back("Sujeito a protesto apos 03 dias do vencimento");
      t.Instrucoes.push_back("***Ordem de pagamento nao quita o boleto***");
    }
  } else if (Metodo_Faturamento == "METODO_H" && Codigo_Banco == 107) {
    fatura();
    // MULTA acts here as a factor on the title's value: 1000.00 times 0.002 prints 2.00 per day.
    // The METODO_E lines print it as a percentage instead.
    t.Instrucoes.push_back("Após o vencimento cobrar R$" + FormatFloat(",0.00", valor * N("MULTA")) + " diários, referentes a mora.");
    t.Instrucoes.push_back("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
  }
  // 21, 22.
  t.Sacado.Nome = S("NOME_CLIENTE");
  t.Sacado.NumeroCPFCGC = SoNumeros15(S("CNPJ_CLIENTE"));
  // Only "F" makes the payer a natural person; any other value, or none, is treated as a company.
  t.Sacado.TipoInscricao = S("TIPO_INSCRICAO") == "F" ? boleto::tiPessoaFisica : boleto::tiPessoaJuridica;
  edoc::PreencheEnderecoSacado(t.Sacado.Endereco, Q);
  // 23.
  t.DescontoAbatimento = !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName("DESCONTO_ABATIMENTO_BOLETO").AsInteger() == 1
                             ? N("DESCONTO_ABATIMENTO")
                             : 0;
  // 24.
  if (!correspondente.empty() || I("IMPRIME_SACADOR_AVALISTA") == 1) {
    // A correspondent bank brings in the guarantor even when the print flag is off. The column
    // CNPJ belongs to the guarantor, while the payer's number comes from CNPJ_CLIENTE.
    t.SacadoAvalista.Nome = S("SACADOR_AVALISTA");
    t.SacadoAvalista.NumeroCPFCGC = SoNumeros15(S("CNPJ"));
  }
}

}  // namespace korva
