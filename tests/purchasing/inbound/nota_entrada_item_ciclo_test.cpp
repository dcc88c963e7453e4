// The inbound item form's show as the invoice and the company decide it: a closed invoice's item
// is read-only and leaves without questions, a company abroad sees only the IVA page, a category
// that moves no stock takes no quantities or prices, an imported invoice lets only the unit, the
// boxes and the IPI value change, and the CFOP typed must belong to the invoice's state scope.
#include "nota_entrada_fixture.h"

#include <functional>
#include <string>
#include <vector>

#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Item_Novo;
using purchasing::TF_Nota_Entrada_Detalhe_Novo;
using Passos = std::function<void(TF_Nota_Entrada_Detalhe_Item_Novo&, data::Query&)>;

class NotaEntradaItemCicloTest : public NotaEntradaFixture {
 protected:
  NotaEntradaItemCicloTest() {
    for (const char* sql : {
             "INSERT INTO korva_mat.material (codigo_material, nome) VALUES (7, 'Sal grosso')",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
             "VALUES (1102, 'Compra', 'E', 'DE')",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
             "VALUES (2102, 'Compra de fora do estado', 'E', 'FE')",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
             "VALUES (3102, 'Compra do exterior', 'E', 'EI')",
             "INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Aquisição')",
             "INSERT INTO korva_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Básica')",
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
             "VALUES ('040', 'Isenta', 2)",
         })
      Execute(sql);
    for (int cfop : {1102, 2102, 3102}) {
      Execute("INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (" +
              std::to_string(cfop) + ", 1)");
      Execute("INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (" +
              std::to_string(cfop) + ", 1)");
    }
  }

  void NotaComItem(const std::string& situacao) {
    Nota({.sequencial = 1, .situacao = situacao});
    Execute("UPDATE korva_mat.nota_entrada SET codigo_pais = 55 WHERE sequencial_nota_entrada = 1");
    Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "codigo_almoxarifado, codigo_natureza_operacao, quantidade_conversao, quantidade_und, valor_unitario_item, "
            "valor_mercadoria, valor_total, codigo_situacao_tributaria) VALUES (1, 1, 7, 1, 2102, 4, 4, 25, 100, 100, "
            "'040')");
  }

  // Opens item 1 in the item form and runs `passos`; leaving discards what they changed.
  void NoItem(const Passos& passos) {
    Altera(1, [&](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
      driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
        data::Query& linha = *item.MainTable;
        passos(item, linha);
        if (item.B_Grava->Enabled && (linha.UpdatesPending() || RegistroAlterado(&linha)))
          driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
        item.B_Sair->Click();
      });
      detalhe.b_ModificaItem->Click();
      if (detalhe.MainTable->UpdatesPending() || RegistroAlterado(detalhe.MainTable))
        driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
      detalhe.B_Sair->Click();
    });
  }
};

TEST_F(NotaEntradaItemCicloTest, ItemDeNotaFechadaSoParaConsultaESaiSemPerguntar) {
  NotaComItem("F");
  NoItem([](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    EXPECT_FALSE(item.B_Grava->Enabled);
    EXPECT_FALSE(item.B_Novo->Enabled);
    EXPECT_TRUE(item.DBEdit13->ReadOnly);
  });
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(NotaEntradaItemCicloTest, EmpresaNoExteriorVeSoAPaginaDoIva) {
  Execute("UPDATE korva.config_korva SET codigo_pais_empresa = 5860");
  NotaComItem("A");
  NoItem([](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    EXPECT_TRUE(item.tsIVA->TabVisible);
    EXPECT_EQ(item.PageControl4->ActivePage(), item.tsIVA);
    for (TTabSheet* aba : {item.tsICMS, item.tsICMSST, item.tsIPI, item.tsPISCOFINS, item.tsISS})
      EXPECT_FALSE(aba->TabVisible) << aba->Caption;
    EXPECT_FALSE(item.cbIcms->Visible);
    EXPECT_FALSE(item.cbxDifAliquota->Visible);
  });
  EXPECT_TRUE(erros_.messages.empty());
}

// In IVA mode a change of the Rubro sets the books' observation box as a change of the ICMS
// situation does, the IVA rate edit's state standing for the typed rate: into a taxed Rubro the
// box is ticked (cleared while the rate is typed) and the observation fields follow it.
TEST_F(NotaEntradaItemCicloTest, ARubroChangeSetsTheBooksObservationBox) {
  Execute("UPDATE korva.config_korva SET codigo_pais_empresa = 5860");
  Execute("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
          "VALUES ('000', 'Tributada', 1)");
  NotaComItem("A");
  NoItem([](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
    const auto muda = [&](const char* rubro, bool taxaDigitada) {
      if (linha.State() == data::dsBrowse) linha.Edit();
      item.DBEditRubroEnter(item.DBEditRubro);
      linha.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(rubro);
      item.DBEditAliquotaIVA->Enabled = taxaDigitada;
      item.DBEditRubroExit(item.DBEditRubro);
    };
    muda("000", false);
    EXPECT_EQ(linha.FieldByName("IMPRIME_OBS_LIVROS").AsInteger(), 1);
    EXPECT_TRUE(item.DBEditObsAliq->Enabled);
    EXPECT_TRUE(item.b_cst_obsicms->Enabled);

    muda("040", false);
    muda("000", true);
    EXPECT_EQ(linha.FieldByName("IMPRIME_OBS_LIVROS").AsInteger(), 0);
    EXPECT_FALSE(item.DBEditObsAliq->Enabled);
    EXPECT_FALSE(item.b_cst_obsicms->Enabled);
  });
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

// A category that moves no stock locks and zeroes the quantities and prices unless the invoice
// has return bulletins linked; whether the category asks for bulletins does not decide it.
TEST_F(NotaEntradaItemCicloTest, CategoriaSemEstoqueTravaEZeraQuantidadesEPrecos) {
  const struct {
    const char* caso;
    int solicitaBoletim;
    bool comBoletim;
    bool travado;
  } casos[] = {
      {"sem boletins", 0, false, true},
      {"categoria que pede boletins, nota sem nenhum", 1, false, true},
      {"nota com boletim vinculado", 0, true, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    Execute("DELETE FROM korva_mat.item_entrada");
    Execute("DELETE FROM korva_mat.nota_entrada");
    Execute("DELETE FROM korva_ven.boletim_ocorrencia_dev");
    Execute("UPDATE korva_mat.categoria_nota_entrada SET estoque = 0, solicitar_boletim_ocorrencia = " +
            std::to_string(caso.solicitaBoletim) + " WHERE sequencial_categoria_entrada = 1");
    NotaComItem("A");
    if (caso.comBoletim)
      Execute("INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao, "
              "sequencial_nota_entrada) VALUES (5, 50, 'I', 1)");
    form_.reset();
    NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
      for (TDBEdit* edit : {item.DBEdit13, item.DBEdit3, item.DBEdit12, item.DBEdit17})
        EXPECT_EQ(edit->Enabled, !caso.travado) << edit->Name();
      EXPECT_DOUBLE_EQ(linha.FieldByName("QUANTIDADE_CONVERSAO").AsFloat(), caso.travado ? 0 : 4);
      EXPECT_DOUBLE_EQ(linha.FieldByName("VALOR_UNITARIO_ITEM").AsFloat(), caso.travado ? 0 : 25);
      // The merchandise value stays as the invoice states it.
      EXPECT_DOUBLE_EQ(linha.FieldByName("VALOR_MERCADORIA").AsFloat(), 100);
    });
  }
}

TEST_F(NotaEntradaItemCicloTest, NotaImportadaSoDeixaMudarUnidadeCaixasEIpi) {
  NotaComItem("A");
  Execute("UPDATE korva_mat.nota_entrada SET importada = 1");
  NoItem([](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query&) {
    EXPECT_TRUE(item.DBEdit13->ReadOnly);
    EXPECT_TRUE(item.DBEdit14->ReadOnly);
    EXPECT_TRUE(item.DBEdit15->Enabled);
    EXPECT_FALSE(item.DBEdit15->ReadOnly);
    EXPECT_TRUE(item.DBLookupComboBox1->Enabled);
  });
}

TEST_F(NotaEntradaItemCicloTest, CfopForaDoAlcanceDoEstadoDaNotaERecusadoEODifalSegueOPrimeiroDigito) {
  struct Caso {
    const char* ufFornecedor;
    double cfop;
    const char* mensagem;  // nullptr: accepted
    bool difal;
  };
  // The company is in SP.
  const std::vector<Caso> casos = {
      {"SP", 2102, "Não pode utilizar este CFOP, pois não é de Dentro do Estado!", true},
      {"PR", 1102, "Não pode utilizar este CFOP, pois não é Fora do Estado!", false},
      {"EX", 2102, "Não pode utilizar esta CFOP, pois não é Exportação/Importação !", true},
      {"SP", 1102, nullptr, false},
      {"PR", 2102, nullptr, true},
      {"EX", 3102, nullptr, true},
  };
  NotaComItem("A");
  for (const Caso& c : casos) {
    Execute(std::string("UPDATE korva_mat.fornecedor SET uf = '") + c.ufFornecedor + "' WHERE codigo_fornecedor = 10");
    // The item as stored fits the partner's state (the invoice itself checks it).
    Execute(std::string("UPDATE korva_mat.item_entrada SET codigo_natureza_operacao = DECODE('") + c.ufFornecedor +
            "', 'SP', 1102, 'EX', 3102, 2102)");
    SCOPED_TRACE(std::string(c.ufFornecedor) + " " + FloatToStr(c.cfop));
    NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& item, data::Query& linha) {
      if (item.DBEdit18->OnEnter) item.DBEdit18->OnEnter(item.DBEdit18);
      linha.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(c.cfop);
      item.DBEdit18->UserSetText(FloatToStr(c.cfop));
      if (c.mensagem != nullptr) {
        driver_.ExpectMessage(c.mensagem, mrOk);
        EXPECT_THROW(item.DBEdit18Exit(item.DBEdit18), EAbort) << c.ufFornecedor << " " << c.cfop;
      } else {
        item.DBEdit18Exit(item.DBEdit18);
        EXPECT_EQ(linha.FieldByName("DESCRICAO_NATUREZA_OPERACAO").AsString().empty(), false);
        EXPECT_DOUBLE_EQ(linha.FieldByName("CODIGO_BASE_CREDITO").AsFloat(), 1);
      }
      EXPECT_EQ(item.tbDifal->TabVisible, c.difal) << c.ufFornecedor << " " << c.cfop;
    });
  }
}

}  // namespace
}  // namespace korva::test
