// The paying bank of the modality row (header panel) and the supplier update of the toolbar.
#include <cmath>

#include "finance/banks/f_banco.h"
#include "finance/modality/chave_pix.h"
#include "finance/modality/f_titulo_pagar_detalhe_modalidade.h"
#include "finance/payables/f_titulo_pagar_detalhe.h"
#include "finance/receivables/titulo_receber_detalhe_pesquisa.h"
#include "frame/korva_audit.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/data/transaction.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::finance {

namespace {

// The supplier bank known for the row: the one stored for it, else the supplier's, else the
// first active account of the supplier's entity.
const char* const kSqlBancoFornecedor = R"(SELECT /*PRG #6018 */
       NVL((SELECT TO_NUMBER(m.codigo_banco_fornecedor) FROM korva_fin.titulo_pagar_modalidade m
             WHERE m.id_titulo_pagar_modalidade = :titulo_modalidade),
           NVL(f.codigo_banco,
               (SELECT c.codigo_banco FROM korva_fin.conta_corrente_entidade c
                 WHERE c.id_conta_corrente_entidade = (SELECT MIN(c2.id_conta_corrente_entidade)
                                                         FROM korva_fin.conta_corrente_entidade c2
                                                        WHERE c2.id_entidade = f.id_entidade AND c2.ativa = 1)))) CODIGO_BANCO
  FROM korva_fin.titulo_pagar t
  JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE t.sequencial_titulo_pagar = :titulo)";

const char* const kSomenteEletronico = " REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL ";

std::string Texto(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : valor.AsString(); }

}  // namespace

Variant TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorConhecido() const {
  const data::Query& linha = Linha();
  return ValorSQL(kSqlBancoFornecedor, {{"titulo", linha.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value()},
                                        {"titulo_modalidade", linha.FieldByName("ID_TITULO_PAGAR_MODALIDADE").Value()}});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit(TObject* /*Sender*/) {
  data::Query& linha = Linha();
  data::Field& banco = linha.FieldByName("CODIGO_BANCO_MODALIDADE");
  if (!banco.IsNull() && NumeroOuZero(banco.Value()) != 0) {
    if (EmEdicao(linha)) {
      const Variant fornecedor = BancoFornecedorConhecido();
      if (!fornecedor.IsNullOrEmpty()) {
        data::Field& codigo = linha.FieldByName("CODIGO_BANCO_FORNECEDOR");
        const bool escreve = linha.State() == data::dsInsert ? codigo.IsNull() && !codigo.ReadOnly : !codigo.ReadOnly;
        if (escreve) codigo.SetValue(Variant(FormatFloat("0", fornecedor.AsDouble())));
        linha.FieldByName("BANCO_CREDITO")
            .SetValue(Variant(Texto(BuscaValor("korva_fin.banco", "NOME", "CODIGO_BANCO", "", codigo.Value()))));
      }
    }
    const Variant nome = BuscaValor("korva_fin.banco", "NOME", "CODIGO_BANCO", kSomenteEletronico, banco.Value());
    if (!EmEdicao(linha)) linha.Edit();
    linha.FieldByName("BANCO_MODALIDADE").SetValue(nome);
    leiaute_pagfor = Texto(BuscaValor("korva_fin.banco", "LEIAUTE_PAGFOR", "CODIGO_BANCO", kSomenteEletronico, banco.Value()));
    if (Trim(leiaute_pagfor).empty()) {
      MessageDlg("Banco não Localizado! Por favor, verifique!", mtError, {mbOK});
      for (int i = 0; i < PageControl1->PageCount(); ++i) PageControl1->Pages(i)->TabVisible = false;
      Abort();
    }
  }
  MostraTabBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton6Click(TObject* /*Sender*/) {
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  RecebePesquisa(DBEdit2, PesquisaGlobal("SELECT /*PRG #6018 */ Nome \"Nome\", Codigo_Banco \"Código\"\n"
                                         "  FROM korva_fin.banco\n"
                                         " WHERE REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL AND Nome LIKE :wordsearch ESCAPE '\\'",
                                         2, true));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CadastraBanco() {
  // The banks master, on its own; nothing of it is read back here.
  Owned<TF_Banco> bancos(CreateForm<TF_Banco>());
  bancos->ShowModal();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick(TObject* /*Sender*/) {
  // The supplier's account decides where its payments go: only a clerk who may change this
  // payable, on a payable without a favoured party of its own, changes it, and each change is
  // written to the audit log with the account it replaced.
  if (NO_Update || !B_AtualizaCadForn->Enabled) {
    MessageDlg("Usuário sem permissão para atualizar o cadastro do fornecedor.", mtWarning, {mbOK});
    Abort();
  }
  if (MessageBox("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do "
                 "fornecedor?",
                 "", MB_YESNO | MB_ICONINFORMATION) != IDYES)
    return;
  data::Query& linha = Linha();
  const Variant fornecedor = Titulo().FieldByName("CODIGO_FORNECEDOR").Value();
  const int banco = static_cast<int>(NumeroOuZero(linha.FieldByName("CODIGO_BANCO_MODALIDADE").Value()));
  const std::string modalidade = linha.FieldByName("MODALIDADE_PAGAMENTO").AsString();
  const bool pix = (banco == 341 || banco == 237 || banco == 41 || banco == 637) &&
                   (modalidade == "45" || modalidade == "47");
  try {
    if (pix) {
      std::string chave = linha.FieldByName("CHAVE_PIX").AsString();
      const std::string tipo = linha.FieldByName("TIPO_CHAVE").AsString();
      ChecaChavePix(Trim(tipo), chave);
      const std::string anterior =
          Texto(ValorSQL("SELECT /*PRG #6018*/ tipo_chave || ' ' || chave_pix FROM korva_mat.fornecedor "
                         "WHERE codigo_fornecedor = :fornecedor",
                         {{"fornecedor", fornecedor}}));
      data::Transaction transacao(linha.GetDatabase());
      ExecutaSQL("UPDATE /*PRG #6018*/ korva_mat.fornecedor \n   SET tipo_chave = :tipo_chave, \n"
                 "       chave_pix  = :chave_pix \n WHERE codigo_fornecedor = :fornecedor ",
                 {{"tipo_chave", Variant(tipo)}, {"chave_pix", Variant(chave)}, {"fornecedor", fornecedor}});
      std::string log = "Fornecedor: " + Texto(fornecedor) + "; Chave PIX anterior: " + anterior +
                        "; Chave PIX nova: " + tipo + " " + chave;
      GravaLogAuditoria(log, "ATUALIZA_CHAVE_PIX_FORNECEDOR", Name());
      transacao.Commit();
      return;
    }
    AtualizaContaFornecedor(fornecedor);
  } catch (const std::exception&) {
    MessageBox("Não foi possível atualizar os dados no cad. do forncedor!", "", MB_OK | MB_ICONWARNING);
    Abort();
  }
  MessageBox("Dados atualizados!", "", MB_OK | MB_ICONWARNING);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaContaFornecedor(const Variant& fornecedor) {
  data::Query& linha = Linha();
  const auto numero = [&linha](const char* coluna) {
    const data::Field& campo = linha.FieldByName(coluna);
    if (campo.IsNull() || Trim(campo.AsString()).empty()) return Variant();
    // Codes and account numbers are whole numbers; a text that is not one is refused by StrToFloat.
    const double valor = StrToFloat(Trim(campo.AsString()));
    return valor == std::floor(valor) ? Variant(static_cast<long long>(valor)) : Variant(valor);
  };
  const auto texto = [&linha](const char* coluna) { return Variant(linha.FieldByName(coluna).AsString()); };
  const std::string anterior =
      Texto(ValorSQL("SELECT /*PRG #6018*/ codigo_banco || '/' || codigo_agencia || '-' || digito_agencia || '/' || "
                     "conta_corrente_fornecedor || '-' || digito_conta_corrente FROM korva_mat.fornecedor "
                     "WHERE codigo_fornecedor = :fornecedor",
                     {{"fornecedor", fornecedor}}));
  data::Transaction transacao(linha.GetDatabase());
  ExecutaSQL("UPDATE /*PRG #6018*/ korva_mat.fornecedor \n   SET codigo_banco = :banco, codigo_agencia = :agencia, "
             "digito_agencia = :digito_agencia, \n       conta_corrente_fornecedor = :conta, digito_conta_corrente = "
             ":digito_conta \n WHERE codigo_fornecedor = :fornecedor ",
             {{"banco", numero("CODIGO_BANCO_FORNECEDOR")},
              {"agencia", numero("CODIGO_AGENCIA_FORNECEDOR")},
              {"digito_agencia", texto("DIGITO_AGENCIA_FORNECEDOR")},
              {"conta", numero("CONTA_CORRENTE_FORNECEDOR")},
              {"digito_conta", texto("DIGITO_CONTA_FORNECEDOR")},
              {"fornecedor", fornecedor}});
  std::string log = "Fornecedor: " + Texto(fornecedor) + "; Conta anterior: " + anterior + "; Conta nova: " +
                    linha.FieldByName("CODIGO_BANCO_FORNECEDOR").AsString() + "/" +
                    linha.FieldByName("CODIGO_AGENCIA_FORNECEDOR").AsString() + "-" +
                    linha.FieldByName("DIGITO_AGENCIA_FORNECEDOR").AsString() + "/" +
                    linha.FieldByName("CONTA_CORRENTE_FORNECEDOR").AsString() + "-" +
                    linha.FieldByName("DIGITO_CONTA_FORNECEDOR").AsString();
  GravaLogAuditoria(log, "ATUALIZA_CONTA_FORNECEDOR", Name());
  transacao.Commit();
}

}  // namespace korva::finance
