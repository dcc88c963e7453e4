// The complementary and substitute boleto form: the proposal (the source's codes, the next free
// number, a past due date moved to today), the conversion and its undo with their messages and
// rows, the bank and account checks, the species that fixes the bank, the generated receivable's
// view and its boleto, refused for an account not homologated; and the detail refreshed after.
#include <gtest/gtest.h>

#include "finance/receivables/f_titulo_receber_novo_detalhe_boleto.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe_boleto_complementar.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe_boleto_visualiza.h"
#include "finance/receivables/telas_abertas.h"
#include "tests/finance/receivables/receivables_fixture.h"

namespace korva::test {
namespace {

using finance::TF_Titulo_Receber_Novo_Detalhe;
using Conversao = finance::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar;

class BoletoComplementarTest : public ReceivablesTest {
 protected:
  BoletoComplementarTest() {
    db_.Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, codigo_banco) "
                "VALUES (1, 'CO', 'Boleto', 237)");
    db_.Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao) VALUES (2, 'CA', 'Carteira')");
    db_.Execute("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (237, 'Bradesco')");
    db_.Execute("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'Itaú')");
    db_.Execute("INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (5, 237, '1234')");
    db_.Execute("INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (6, 341, '0057')");
    db_.Execute("INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, "
                "nome, codigo_empresa) VALUES (40, 5, '4321', 'Cobrança Bradesco', 1)");
    db_.Execute("INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, "
                "nome, codigo_empresa) VALUES (41, 6, '9876', 'Cobrança Itaú', 1)");
    db_.Execute("INSERT INTO korva_ven.parametros (codigo_empresa, codigo_instrucao_cancelamento) VALUES (1, 9)");
    db_.Execute("INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao, descricao) VALUES (9, 'BAIXAR')");
    db_.Execute("UPDATE korva_fin.parametros SET separador_sufixo_parcela = '-'");
    db_.Execute("INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, pagar) "
                "VALUES (4, 'CONVERSÃO', 'V', 1, 0)");
  }
  ~BoletoComplementarTest() override { finance::Telas() = {}; }

  // A receivable numbered `numero` of account 40 with a boleto file and the withdrawal instruction.
  double Fonte(const std::string& numero, const std::string& vencimento) {
    const double chave = InsereTitulo(vencimento, "id_especie_cobranca = 1, codigo_banco = 237, "
                                                  "sequencial_conta_corrente = 40, numero_titulo = '" + numero + "'");
    const std::string texto = std::to_string(static_cast<long long>(chave));
    db_.Execute("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, "
                "data_criacao) VALUES (" + texto + ", " + texto + ", SYSDATE)");
    db_.Execute("INSERT INTO korva_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao) VALUES (" + texto +
                ", 9)");
    return chave;
  }
  // "Substituir" on the receivable in the detail, playing `passos` on the conversion form.
  void Substitui(double chave, const std::function<void(Conversao&)>& passos) {
    finance::TF_Titulo_Receber_Novo& lista = Lista();
    lista.AbreTitulos(0, chave, true, true, true);
    driver_.OnShowModal<TF_Titulo_Receber_Novo_Detalhe>([&passos, this](TF_Titulo_Receber_Novo_Detalhe& f) {
      f.PageControl1->SetActivePage(f.TabBoleto);
      f.PageControl1Change(f.PageControl1);
      driver_.OnShowModal<Conversao>([&passos](Conversao& c) {
        passos(c);
        c.B_Sair->Click();
      });
      f.btnSubstituirBoleto->Click();
      aberto_ = f.MainTable->FieldByName("VALOR_ABERTO").AsFloat();
      f.MainTable->Cancel();
      f.B_Sair->Click();
    });
    lista.B_Altera->Click();
  }
  std::string Valor(const std::string& sql) { return db_.Scalar(sql).AsString(); }

  double aberto_ = -1;
};

TEST_F(BoletoComplementarTest, TheProposalTakesTheSourcesCodesAndTheNextFreeNumber) {
  const double fonte = Fonte("1234-2", Hoje(-5));
  // 1234-3 is taken by the same customer and species: the next one after it is proposed.
  InsereTitulo(Hoje(30), "numero_titulo = '1234-3'");
  Substitui(fonte, [](Conversao& c) {
    EXPECT_EQ(c.Caption, "Título a Receber Detalhe - Boleto Substituto");
    EXPECT_EQ(c.v_origem_processo, "S");
    EXPECT_EQ(c.lblCliente->Caption, "100 - Cliente Ativo Ltda");
    EXPECT_EQ(c.edtTitulo->Text(), "1234-4");
    EXPECT_EQ(c.edtContaContabil->Text(), "10");
    EXPECT_EQ(c.edtEspecieCobranca->Text(), "1");
    EXPECT_EQ(c.edtBanco->Text(), "237");
    EXPECT_EQ(c.edtContaCorrente->Text(), "4321");
    EXPECT_EQ(c.v_sequencial_conta_corrente, 40);
    EXPECT_EQ(c.edtDataVencimento->Date(), DataHoje());  // the past due date becomes today
    EXPECT_EQ(c.cxRadioGroupValor->ItemIndex(), 1);       // "Atualizado"
    EXPECT_FALSE(c.b_detalhe->Enabled);
    EXPECT_FALSE(c.b_imprime->Enabled);
    EXPECT_TRUE(c.B_Gravar->Enabled);
    EXPECT_LT(c.B_Gravar->Left, c.b_detalhe->Left);
    c.cxRadioGroupValor->SetItemIndex(0);
    c.cxRadioGroupValorClick(c.cxRadioGroupValor);
    EXPECT_EQ(c.lblValor->Caption, "100,00");
  });
}

TEST_F(BoletoComplementarTest, TheConversionAndItsUndo) {
  ExceptionRecorder erros;
  const double fonte = Fonte("7000-1", Hoje(20));
  double gerado = 0;
  Substitui(fonte, [this, &gerado](Conversao& c) {
    EXPECT_EQ(c.edtDataVencimento->Date(), DataHoje() + 20);  // a future due date stays
    c.cxRadioGroupValor->SetItemIndex(0);                      // "Aberto"
    driver_.ExpectMessageContaining("Conversão realizada com sucesso! Gerado a Chave ", mrOk);
    c.B_Gravar->Click();
    EXPECT_EQ(c.B_Gravar->Caption, "&Desfazer");
    EXPECT_TRUE(c.b_detalhe->Enabled);
    EXPECT_TRUE(c.b_imprime->Enabled);
    gerado = c.Q_TituloReceberGerado.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
    EXPECT_EQ(Valor("SELECT numero_titulo || '/' || valor || '/' || origem || '/' || codigo_banco || '/' || "
                    "sequencial_conta_corrente || '/' || id_especie_cobranca || '/' || NVL(numero_titulo_banco, '-') "
                    "FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = " +
                    std::to_string(static_cast<long long>(gerado))),
              "7000-2/100/O/237/40/1/-");
    EXPECT_EQ(Valor("SELECT origem || '/' || origem_processo FROM korva_fin.item_conversao_receber"), "B/S");
    // The generated receivable's view.
    driver_.OnShowModal<finance::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza>(
        [](finance::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza& v) {
          EXPECT_EQ(v.Caption, "Detalhes Título Receber");
          EXPECT_EQ(v.Campos[4]->DisplayText(), "7000-2");                       // "Número"
          EXPECT_EQ(v.Campos[5]->DisplayText(), "100 - Cliente Ativo Ltda");     // "Cliente"
          EXPECT_EQ(v.Campos[10]->DisplayText(), "237 - Bradesco");              // "Banco"
          v.B_Sair->Click();
        });
    c.b_detalhe->Click();
    // Undo: refused once the generated receivable has a boleto, done without.
    db_.Execute("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber) "
                "VALUES (999, " + std::to_string(static_cast<long long>(gerado)) + ")");
    driver_.ExpectMessage("Deseja realmente desfazer a Conversão do Título?", mrYes);
    driver_.ExpectMessage("Operação não permitida o boleto já foi impresso!", mrOk);
    c.B_Gravar->Click();
    EXPECT_EQ(c.B_Gravar->Caption, "&Desfazer");
    db_.Execute("DELETE FROM korva_fin.titulo_receber_boleto WHERE id_titulo_receber_boleto = 999");
    driver_.ExpectMessage("Deseja realmente desfazer a Conversão do Título?", mrNo);
    c.B_Gravar->Click();
    driver_.ExpectMessage("Deseja realmente desfazer a Conversão do Título?", mrYes);
    driver_.ExpectMessage("Conversão desfeita com sucesso!", mrOk);
    c.B_Gravar->Click();
    EXPECT_EQ(c.B_Gravar->Caption, "&Gravar");
    EXPECT_FALSE(c.b_imprime->Enabled);
    // Converted again, and left so.
    driver_.ExpectMessageContaining("Conversão realizada com sucesso! Gerado a Chave ", mrOk);
    c.B_Gravar->Click();
  });
  EXPECT_TRUE(erros.messages.empty()) << erros.messages.front();
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_fin.item_conversao_receber"), "1");
  // The source is settled by the conversion: the detail shows nothing open.
  EXPECT_EQ(aberto_, 0);
  EXPECT_EQ(Valor("SELECT NVL2(data_baixa, 'baixado', 'aberto') FROM korva_fin.titulo_receber WHERE "
                  "sequencial_titulo_receber = " + std::to_string(static_cast<long long>(fonte))),
            "baixado");
}

TEST_F(BoletoComplementarTest, BankAndAccountAreCheckedBeforeTheConversion) {
  const double fonte = Fonte("8000-1", Hoje(20));
  Substitui(fonte, [this](Conversao& c) {
    c.edtBanco->SetText("999");
    driver_.ExpectMessage("Banco inválido! Verifique!", mrOk);
    c.B_Gravar->Click();
    c.edtBanco->SetText("341");  // the account 4321 is Bradesco's
    driver_.ExpectMessage("Número da conta inválido ou não pertence ao Banco! Verifique!", mrOk);
    c.B_Gravar->Click();
    EXPECT_EQ(c.B_Gravar->Caption, "&Gravar");
    // The species of the bank's own collection fixes the bank and clears the account.
    c.edtEspecieCobranca->SetText("1");
    c.edtEspecieCobrancaExit(c.edtEspecieCobranca);
    EXPECT_EQ(c.edtBanco->Text(), "237");
    EXPECT_FALSE(c.edtBanco->Enabled);
    EXPECT_FALSE(c.btnBanco->Enabled);
    EXPECT_EQ(c.edtContaCorrente->Value(), 0);
    EXPECT_EQ(c.v_sequencial_conta_corrente, 0);
    EXPECT_EQ(c.lblEspecieCobranca->Caption, "Boleto");
    c.edtEspecieCobranca->SetText("2");
    c.edtEspecieCobrancaExit(c.edtEspecieCobranca);
    EXPECT_TRUE(c.edtBanco->Enabled);
    c.edtEspecieCobranca->SetText("");
    c.edtEspecieCobrancaExit(c.edtEspecieCobranca);
    EXPECT_EQ(c.lblEspecieCobranca->Caption, "< Todos >");
  });
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_fin.item_conversao_receber"), "0");
}

TEST_F(BoletoComplementarTest, TheGeneratedReceivablesBoletoNeedsAHomologatedAccount) {
  const double fonte = Fonte("9000-1", Hoje(20));
  Substitui(fonte, [this](Conversao& c) {
    driver_.ExpectMessageContaining("Conversão realizada com sucesso!", mrOk);
    c.B_Gravar->Click();
    driver_.ExpectMessageContaining("Não está homologada a impressão de boleto para a conta 4321", mrOk);
    c.b_imprime->Click();  // no boleto form
    db_.Execute("INSERT INTO korva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca) VALUES (40, 1)");
    int formularios = 0;
    driver_.OnShowModal<finance::TF_Titulo_Receber_Novo_Detalhe_Boleto>(
        [&formularios, &c](finance::TF_Titulo_Receber_Novo_Detalhe_Boleto& b) {
          ++formularios;
          EXPECT_EQ(b.SequencialTitulo, c.Q_TituloReceberGerado.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat());
          b.B_Sair->Click();
        });
    c.b_imprime->Click();
    EXPECT_EQ(formularios, 1);
  });
}

}  // namespace
}  // namespace korva::test
