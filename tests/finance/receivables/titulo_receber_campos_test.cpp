// The receivable detail's field exits: descriptions filled, inactive customers and agents refused,
// the company's cost-object duty shown, and a collection species that collects through a bank
// taking its bank, interest and fine.
#include <gtest/gtest.h>

#include "finance/receivables/f_gerar_parcelas_contas_receber.h"

#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "tests/finance/receivables/receivables_fixture.h"

namespace korva::test {
namespace {

using finance::TF_Titulo_Receber_Novo_Detalhe;

class CamposTituloTest : public ReceivablesTest {
 protected:
  CamposTituloTest() {
    for (const char* sql : {
             "UPDATE korva_fin.cliente SET cgc = '11222333000181' WHERE codigo_cliente = 100",
             "INSERT INTO korva_fin.representante (codigo_representante, razao_social, id_entidade) "
             "VALUES (7, 'AGENTE INATIVO', 501)",
             "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'ITAU')",
             "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao, codigo_banco, "
             "percentual_mora_diaria, multa) VALUES (1, 'CO', 'BOLETO ITAU', 341, 0.33, 2)",
             "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo, descricao) VALUES (2, 'CA', 'CARTEIRA')",
         })
      db_.Execute(sql);
  }
  void Novo(const std::function<void(TF_Titulo_Receber_Novo_Detalhe&, data::Query&)>& passos) {
    Lista().AbreTitulos(0, -1, true, true, true);
    driver_.OnShowModal<TF_Titulo_Receber_Novo_Detalhe>([passos](TF_Titulo_Receber_Novo_Detalhe& f) {
      passos(f, *f.MainTable);
      f.MainTable->Cancel();
      f.B_Sair->Click();
    });
    Lista().B_Novo->Click();
  }
};

TEST_F(CamposTituloTest, CustomerAndAgentExitsDescribeAndRefuseInactiveEntities) {
  Novo([this](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
    q.FieldByName("CODIGO_CLIENTE").SetAsInteger(100);
    f.DBEditClienteExit(f.DBEditCliente);
    EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_CLIENTE").AsString(), "Cliente Ativo Ltda");
    EXPECT_EQ(q.FieldByName("CODIGO_CEDENTE").AsInteger(), 100);
    EXPECT_EQ(f.LabelCnpj->Caption, "11222333000181");

    q.FieldByName("CODIGO_CLIENTE").SetAsInteger(101);
    driver_.ExpectMessage("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                          mrOk);
    EXPECT_THROW(f.DBEditClienteExit(f.DBEditCliente), EAbort);

    q.FieldByName("CODIGO_REPRESENTANTE").SetAsInteger(7);
    driver_.ExpectMessage("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                          mrOk);
    EXPECT_THROW(f.DBEditRepresentanteExit(f.DBEditRepresentante), EAbort);
    EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_REPRESENTANTE").AsString(), "AGENTE INATIVO");
  });
}

TEST_F(CamposTituloTest, CompanySpeciesAndIndexExits) {
  db_.Execute("INSERT INTO korva_fin.parametros (codigo_empresa, obrigatorio_objeto_custo) VALUES (2, 1)");
  Novo([](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
    EXPECT_FALSE(f.DBEditObjetoCusto->Visible);
    q.FieldByName("CODIGO_EMPRESA").SetAsInteger(2);
    f.DBEditEmpresaExit(f.DBEditEmpresa);
    EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(), "FILIAL");
    EXPECT_TRUE(f.DBEditObjetoCusto->Visible);
    EXPECT_TRUE(f.B_PesquisaObjetoCusto->Visible);

    q.FieldByName("CODIGO_ESPECIE").SetAsString("DUP");
    f.DBEditEspecieExit(f.DBEditEspecie);
    EXPECT_EQ(q.FieldByName("DESCRICAO_ESPECIE_TITULO").AsString(), "DUPLICATA");

    q.FieldByName("CODIGO_INDICE").SetAsInteger(1);
    f.DBEditIndiceExit(f.DBEditIndice);
    EXPECT_EQ(q.FieldByName("DESCRICAO_INDICE").AsString(), "REAL");
  });
}

TEST_F(CamposTituloTest, ACollectionSpeciesThroughABankTakesItsBankInterestAndFine) {
  Novo([](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
    q.FieldByName("ID_ESPECIE_COBRANCA").SetAsInteger(1);
    f.DBEditEspecieCobrancaExit(f.DBEditEspecieCobranca);
    EXPECT_EQ(q.FieldByName("DESCRICAO_ESPECIE_COBRANCA").AsString(), "BOLETO ITAU");
    EXPECT_EQ(q.FieldByName("CODIGO_BANCO").AsInteger(), 341);
    EXPECT_EQ(q.FieldByName("NOME_BANCO").AsString(), "ITAU");
    EXPECT_FALSE(f.DBEditBanco->Enabled);
    EXPECT_FALSE(f.B_PesquisaBanco->Enabled);
    EXPECT_DOUBLE_EQ(f.mora, 0.33);
    EXPECT_DOUBLE_EQ(f.multa, 2);

    q.FieldByName("ID_ESPECIE_COBRANCA").SetAsInteger(2);
    f.DBEditEspecieCobrancaExit(f.DBEditEspecieCobranca);
    EXPECT_TRUE(f.DBEditBanco->Enabled);
    EXPECT_DOUBLE_EQ(f.mora, 0);

    q.FieldByName("ID_ESPECIE_COBRANCA").Clear();
    f.DBEditEspecieCobrancaExit(f.DBEditEspecieCobranca);
    EXPECT_EQ(q.FieldByName("DESCRICAO_ESPECIE_COBRANCA").AsString(), "< Todos >");
  });
}

TEST_F(CamposTituloTest, TheSpeciesInterestAndFineFollowTheConfiguredMethods) {
  struct Caso {
    const char* metodo;
    double mora;
    double multa;
  } casos[] = {
      {"METODO_C", 0.33, 4},     // interest an amount, fine a percentage of 200
      {"METODO_A", 0.66, 2},     // interest a percentage of 200, fine an amount
  };
  for (const Caso& caso : casos) {
    db_.Execute(std::string("UPDATE korva.config_korva SET calculo_mora = '") + caso.metodo + "', calculo_multa = '" +
                caso.metodo + "'");
    Novo([&](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
      q.FieldByName("ID_ESPECIE_COBRANCA").SetAsInteger(1);
      f.DBEditEspecieCobrancaExit(f.DBEditEspecieCobranca);
      q.FieldByName("VALOR").SetAsFloat(200);
      f.DBEditValorExit(f.DBEditValor);
      EXPECT_DOUBLE_EQ(q.FieldByName("MORA_DIARIA").AsFloat(), caso.mora) << caso.metodo;
      EXPECT_DOUBLE_EQ(q.FieldByName("MULTA").AsFloat(), caso.multa) << caso.metodo;
      EXPECT_TRUE(f.DBEditMoraDiaria->ReadOnly);
      EXPECT_TRUE(f.DBEditMulta->ReadOnly);
    });
  }
}

TEST_F(CamposTituloTest, DiscountDueDateAndOriginRules) {
  Novo([](TF_Titulo_Receber_Novo_Detalhe& f, data::Query& q) {
    f.DBEditDescontoEnter(f.DBEditDesconto);
    EXPECT_FALSE(f.DBEditDataDesconto->ReadOnly);
    q.FieldByName("DATA_DESCONTO").SetAsDateTime(EncodeDate(2024, 3, 20));
    f.DBEditDescontoExit(f.DBEditDesconto);  // no discount: no discount date
    EXPECT_EQ(q.FieldByName("DESCONTO").AsFloat(), 0);
    EXPECT_TRUE(q.FieldByName("DATA_DESCONTO").IsNull());
    EXPECT_TRUE(f.DBEditDataDesconto->ReadOnly);

    q.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(EncodeDate(2024, 4, 10));
    f.DBEditVencimentoOriginalExit(f.DBEditVencimentoOriginal);
    EXPECT_EQ(q.FieldByName("DATA_VENCIMENTO").AsDateTime(), EncodeDate(2024, 4, 10));
    EXPECT_FALSE(f.DBEditVencimento->Enabled);

    q.FieldByName("CODIGO_CLIENTE").SetAsInteger(100);
    f.RG_Origem->SetItemIndex(1);  // "Previsões"
    f.RG_OrigemClick(f.RG_Origem);
    EXPECT_TRUE(q.FieldByName("CODIGO_CLIENTE").IsNull());
    EXPECT_TRUE(f.DBEditCliente->Enabled);
  });
}

TEST_F(CamposTituloTest, OpeningLocksAReceivableOfALoadListOrOfASupplierAdvance) {
  const double romaneio = InsereTitulo(Hoje(30), "sequencial_romaneio = 12");
  const double adiantamento = InsereTitulo(Hoje(30));
  db_.Execute("INSERT INTO korva_fin.adiantamento_resarcimento (id_adiantamento_fornecedor, sequencial_titulo_receber) "
              "VALUES (1, " + std::to_string(static_cast<long long>(adiantamento)) + ")");
  const auto abre = [this](double chave, const std::function<void(TF_Titulo_Receber_Novo_Detalhe&)>& passos) {
    Lista().AbreTitulos(0, chave, true, true, true);
    driver_.OnShowModal<TF_Titulo_Receber_Novo_Detalhe>([passos](TF_Titulo_Receber_Novo_Detalhe& f) {
      passos(f);
      f.MainTable->Cancel();
      f.B_Sair->Click();
    });
    Lista().B_Altera->Click();
  };
  abre(romaneio, [](TF_Titulo_Receber_Novo_Detalhe& f) {
    EXPECT_FALSE(f.RG_Origem->Enabled);
    EXPECT_FALSE(f.DBEditCliente->Enabled);
    EXPECT_FALSE(f.DBEditEmpresa->Enabled);
    EXPECT_FALSE(f.B_PesquisaLocal->Enabled);
    EXPECT_FALSE(f.DBEditNumeroConta->Visible);
  });
  abre(adiantamento, [](TF_Titulo_Receber_Novo_Detalhe& f) {
    EXPECT_TRUE(f.DBEditCliente->ReadOnly);
    EXPECT_FALSE(f.B_PesquisaCliente->Enabled);
  });
}

TEST_F(CamposTituloTest, InstalmentsNeedAValueAndTheReceivableSaved) {
  Lista().AbreTitulos(0, -1, true, true, true);
  driver_.OnShowModal<TF_Titulo_Receber_Novo_Detalhe>([this](TF_Titulo_Receber_Novo_Detalhe& f) {
    data::Query& q = *f.MainTable;
    driver_.ExpectMessage("Valor deve ser digitado !", mrOk);
    EXPECT_THROW(f.B_GerarParcelasClick(f.B_GerarParcelas), EAbort);
    q.FieldByName("CODIGO_CLIENTE").SetAsInteger(100);
    q.FieldByName("CODIGO_EMPENHO").SetAsInteger(10);
    q.FieldByName("CODIGO_ESPECIE").SetAsString("DUP");
    q.FieldByName("VALOR").SetAsFloat(300);
    q.FieldByName("DATA_VENCIMENTO").SetAsDateTime(DataHoje() + 10);
    // The receivable is saved before the generator shows; leaving it creates nothing.
    driver_.OnShowModal<finance::TF_GerarParcelasContasReceber>([this](finance::TF_GerarParcelasContasReceber& g) {
      EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE valor = 300").AsInteger(), 1);
      EXPECT_EQ(g.Label7->Caption, "300,00");
      EXPECT_EQ(g.Edit1->Text(), "1");
      EXPECT_EQ(g.AdrockRadioGroup1->ItemIndex(), 1);
      EXPECT_FALSE(g.Label_ValorParcela->Visible);
      g.B_Sair->Click();
    });
    f.B_GerarParcelas->Click();
    EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_fin.titulo_receber").AsInteger(), 1);
    f.B_Sair->Click();
  });
  Lista().B_Novo->Click();
}

}  // namespace
}  // namespace korva::test
