// The note detail's header: which fields stay read-only, the category that governs the
// referenced-note and coupon panels, the lookups through the search dialog, the coupon equipment,
// and the referenced note typed and searched.
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "notes/detalhe/notas_fiscais_detalhe_fixture.h"
#include "platform/ui/dialogs.h"

namespace korva::test {
namespace {

using notes::TF_NotasFiscaisDetalhe;

class DetalheCabecalhoTest : public NotasFiscaisDetalheFixture {
 protected:
  DetalheCabecalhoTest() : pesquisa_(CreateForm<TF_PesquisaGlobal5>()) {
    F_PesquisaGlobal5 = pesquisa_.get();
    // Categories: 2 complement, 3 referenced coupon, 4 asks for referenced NF-e (transfer of ICMS).
    Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, nota_complemento) "
            "VALUES (2, 'Complemento', 1)");
    Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, cupom_fiscal_referenciado) "
            "VALUES (3, 'Cupom', 1)");
    Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, informar_ref_nfe, "
            "nota_transferencia_icms, gera_estorno_deb_ind_devolucao) VALUES (4, 'Transferência', 1, 1, 1)");
    Execute("INSERT INTO korva_fin.pdv (sequencial_pdv, codigo_pdv, nome_pdv, modelo, numero_serie, codigo_empresa) "
            "VALUES (30, 'ECF1', 'Caixa 1', 'MP-4000', 'S123', 1)");
    Execute("INSERT INTO korva_fin.pdv (sequencial_pdv, codigo_pdv, nome_pdv, codigo_empresa) "
            "VALUES (31, 'ECF9', 'Caixa da filial', 2)");
  }
  ~DetalheCabecalhoTest() override { F_PesquisaGlobal5 = nullptr; }

  // The clerk types into an edit and leaves it.
  static void Digita(TF_NotasFiscaisDetalhe& d, TWinControl* edit, const std::string& texto) {
    d.TypeText(edit, texto);
    d.SetActiveControl(nullptr);
  }

  // The next search dialog chooses the row whose `coluna` is `valor` (cancels when it has none).
  void Escolhe(const std::string& coluna, const Variant& valor) {
    driver_.OnShowModal<TF_PesquisaGlobal5>([this, coluna, valor](TF_PesquisaGlobal5& p) {
      mostradas.clear();
      for (p.Query.First(); !p.Query.Eof(); p.Query.Next()) mostradas.push_back(p.Query.FieldByName(coluna).AsString());
      tamanho = {p.Width, p.Height, p.Word_Search->Width};
      if (p.Query.Locate(coluna, valor))
        p.B_OK->Click();
      else
        p.B_Cancela->Click();
    });
  }

  static data::Field& NaNota(TF_NotasFiscaisDetalhe& d, const char* campo) { return d.Nota().FieldByName(campo); }

  Owned<TF_PesquisaGlobal5> pesquisa_;
  std::vector<std::string> mostradas;
  std::vector<int> tamanho;
};

TEST_F(DetalheCabecalhoTest, IdentidadeDatasEFreteFicamSomenteLeitura) {
  Nota({.nota = 1});
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    for (TDBEdit* travado : {d.DBEditNotaSaida, d.DBEditEspecie, d.DBEditSerie, d.DBEditParceiro, d.DBEditEmpresa,
                             d.DBEditUF, d.DBEditDataSaida, d.DBEditDataEmissao, d.DBEditFrete, d.DBEditAliquotaFrete,
                             d.DBEditDespesasAcessorias, d.DBEditPropriedadeRural}) {
      EXPECT_TRUE(travado->ReadOnly) << travado->Name();
      EXPECT_EQ(travado->Color, clMenu) << travado->Name();
    }
    for (TDBEdit* livre : {d.DBEditCategoria, d.DBEditIndice, d.DBEditSeloNumero, d.DBEditMarca, d.DBEditPlaca,
                           d.DBEditTransportadora, d.DBEditValorIpi, d.DBEditNumeroReferenciada}) {
      EXPECT_FALSE(livre->ReadOnly) << livre->Name();
      EXPECT_EQ(livre->Color, clWindow) << livre->Name();
    }
  });
}

TEST_F(DetalheCabecalhoTest, CategoriaGovernaOsPaineisDeReferencia) {
  Nota({.nota = 1});
  Execute("UPDATE korva_mat.nota_saida SET sequencial_pdv = 30, numero_cupom_fiscal = 555, "
          "data_emissao_cupom_fiscal = TRUNC(SYSDATE)");
  struct Caso {
    const char* categoria;
    bool referenciada;
    bool cupom;
    bool documentos;
    int altura;
    double transferencia;
    int estorno;
  };
  const Caso casos[] = {
      {"3", false, true, false, 741, 0, 0},  // a coupon category keeps the coupon
      {"2", true, false, false, 701, 0, 0},  // a complement clears it
      {"4", false, false, true, 701, 1, 1},
      {"1", false, false, false, 701, 0, 0},
  };
  driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    EXPECT_FALSE(d.pnlCupomFiscal->Visible) << "category 1 at show";
    EXPECT_EQ(NaNota(d, "CODIGO_PDV").AsString(), "") << "a category without coupon clears it at show";
    // The coupon as the note had it.
    for (const auto& [campo, valor] : {std::pair{"SEQUENCIAL_PDV", Variant(30)}, {"NUMERO_CUPOM_FISCAL", Variant(555)}})
      NaNota(d, campo).SetValue(valor);
    for (const Caso& caso : casos) {
      SCOPED_TRACE(caso.categoria);
      Digita(d, d.DBEditCategoria, caso.categoria);
      EXPECT_EQ(d.pnlNotaReferenciada->Visible, caso.referenciada);
      EXPECT_EQ(d.pnlCupomFiscal->Visible, caso.cupom);
      EXPECT_EQ(d.TabDocumentos->TabVisible, caso.documentos);
      EXPECT_EQ(d.Height, caso.altura);
      EXPECT_EQ(d.NFE_transferencia_icms, caso.transferencia);
      EXPECT_EQ(NaNota(d, "GERA_ESTORNO_DEB_IND_DEVOLUCAO").AsInteger(), caso.estorno);
      EXPECT_EQ(NaNota(d, "NUMERO_CUPOM_FISCAL").IsNull(), !caso.cupom);
    }
    EXPECT_EQ(NaNota(d, "DESCRICAO_CATEGORIA").AsString(), "Venda");
  });
}

TEST_F(DetalheCabecalhoTest, PesquisasGravamOCodigoEADescricao) {
  Nota({.nota = 1});
  Execute("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (2, 'Dólar')");
  Execute("INSERT INTO korva_ven.transportadora (id_transportadora, sequencial_transportadora, razao_social, "
          "id_entidade) VALUES (5, 5, 'Transportes Norte', 50)");
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    Escolhe("Código", Variant(2));
    d.b_Categoria->Click();
    EXPECT_EQ(NaNota(d, "SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger(), 2);
    EXPECT_EQ(NaNota(d, "DESCRICAO_CATEGORIA").AsString(), "Complemento");
    EXPECT_TRUE(d.pnlNotaReferenciada->Visible) << "the category check ran";

    // F3 in the index edit presses its search button.
    Escolhe("Código", Variant(2));
    d.DBEditIndice->SetFocus();
    d.PressKey(VK_F3);
    EXPECT_EQ(NaNota(d, "CODIGO_INDICE").AsInteger(), 2);
    EXPECT_EQ(NaNota(d, "DESCRICAO_INDICE").AsString(), "Dólar");

    d.PageControl1->SetActivePage(d.TabTransporte);
    Escolhe("Código", Variant(5));
    d.b_Transportadora->Click();
    EXPECT_EQ(NaNota(d, "RAZAO_SOCIAL_TRANSPORTADORA").AsString(), "Transportes Norte");

    // A cancelled search changes nothing.
    Escolhe("Código", Variant(99));
    d.b_Transportadora->Click();
    EXPECT_EQ(NaNota(d, "SEQUENCIAL_TRANSPORTADORA").AsInteger(), 5);
    d.B_Grava->Click();
  });
  EXPECT_EQ(Scalar("SELECT sequencial_categoria_pedido || '/' || codigo_indice || '/' || sequencial_transportadora "
                   "FROM korva_mat.nota_saida").AsString(),
            "2/2/5");
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(DetalheCabecalhoTest, EquipamentoDoCupomDaEmpresaDaNota) {
  Nota({.nota = 1});
  Execute("UPDATE korva_mat.nota_saida SET sequencial_categoria_pedido = 3");
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    ASSERT_TRUE(d.pnlCupomFiscal->Visible);
    Escolhe("Código", Variant(std::string("ECF1")));
    d.b_Pdv->Click();
    EXPECT_EQ(mostradas, (std::vector<std::string>{"ECF1"})) << "only the note's company's equipment";
    EXPECT_EQ(NaNota(d, "SEQUENCIAL_PDV").AsInteger(), 30);
    EXPECT_EQ(NaNota(d, "NOME_PDV").AsString(), "Caixa 1");

    // Another company's equipment is unknown here.
    driver_.ExpectMessage("ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!", mrOk);
    d.TypeText(d.DBEditPdv, "ECF9");
    d.SetActiveControl(d.DBEditNumeroCupom);
    EXPECT_EQ(d.ActiveControl(), d.DBEditPdv) << "the focus stays on the equipment";
    EXPECT_TRUE(NaNota(d, "SEQUENCIAL_PDV").IsNull());
    EXPECT_TRUE(NaNota(d, "NOME_PDV").IsNull());

    d.TypeText(d.DBEditPdv, "");
    d.SetActiveControl(d.DBEditNumeroCupom);
    EXPECT_EQ(d.ActiveControl(), d.DBEditNumeroCupom);
    d.B_Grava->Click();
  });
  EXPECT_TRUE(Scalar("SELECT sequencial_pdv FROM korva_mat.nota_saida").IsNull());
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

TEST_F(DetalheCabecalhoTest, NotaReferenciadaDigitada) {
  Nota({.nota = 1});
  Nota({.nota = 77, .diasAtras = 40});
  Execute("UPDATE korva_mat.nota_saida SET sequencial_categoria_pedido = 2 WHERE sequencial_nota_saida = 1");
  Execute("UPDATE korva_mat.nota_saida SET id_nota_fiscal = 88 WHERE sequencial_nota_saida = 77");
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    ASSERT_TRUE(d.pnlNotaReferenciada->Visible);
    // Without species or series the number alone finds nothing and changes nothing.
    Digita(d, d.DBEditNumeroReferenciada, "77");
    EXPECT_TRUE(NaNota(d, "ID_NOTA_FISCAL_REFERENCIA").IsNull());

    NaNota(d, "ESPECIE_REFERENCIADA").SetAsString("NF");
    NaNota(d, "SERIE_REFERENCIADA").SetAsString("1");
    Digita(d, d.DBEditNumeroReferenciada, "77");
    EXPECT_EQ(NaNota(d, "ID_NOTA_FISCAL_REFERENCIA").AsInteger(), 88);
    EXPECT_EQ(NaNota(d, "DATA_EMISSAO_REFERENCIADA").AsString(), "06/02/2026");

    driver_.ExpectMessage("Nota de Referência não encontrada!", mrOk);
    Digita(d, d.DBEditNumeroReferenciada, "78");
    EXPECT_EQ(NaNota(d, "ID_NOTA_FISCAL_REFERENCIA").AsInteger(), 88) << "the fields keep what they had";

    // Not a number: the conversion's error, the fields as they were.
    Digita(d, d.DBEditNumeroReferenciada, "7A");
    EXPECT_EQ(erros_.messages.size(), 1u);
    EXPECT_EQ(NaNota(d, "ID_NOTA_FISCAL_REFERENCIA").AsInteger(), 88);

    Digita(d, d.DBEditNumeroReferenciada, "");
    EXPECT_TRUE(NaNota(d, "ID_NOTA_FISCAL_REFERENCIA").IsNull());
    EXPECT_TRUE(NaNota(d, "DATA_EMISSAO_REFERENCIADA").IsNull());
    EXPECT_EQ(NaNota(d, "ESPECIE_REFERENCIADA").AsString(), "NF") << "species and series stay shown";
    EXPECT_EQ(NaNota(d, "SERIE_REFERENCIADA").AsString(), "1");
    d.B_Grava->Click();
  });
  EXPECT_TRUE(Scalar("SELECT id_nota_fiscal_referencia FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 1")
                  .IsNull());
}

TEST_F(DetalheCabecalhoTest, NotaReferenciadaPesquisadaNoGrupoDoClienteEDaEmpresaDaSessao) {
  // Client 11 is a branch of client 10 (its head office is 10's CNPJ); client 12 is unrelated.
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, cgc_matriz) "
          "VALUES (11, 'Filial', '10.000.000/0002-01', '10.000.000/0001-10')");
  Execute("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc) VALUES (12, 'Outro', '12.000.000/0001-12')");
  Nota({.nota = 1});
  Execute("UPDATE korva_mat.nota_saida SET sequencial_categoria_pedido = 2 WHERE sequencial_nota_saida = 1");
  const struct {
    int nota, cliente, empresa, nfe;
    const char* situacao;
  } outras[] = {{50, 10, 1, 150, "I"}, {51, 11, 1, 151, "I"}, {52, 12, 1, 152, "I"},
                {53, 10, 2, 153, "I"}, {54, 10, 1, 154, "C"}, {55, 10, 1, 0, "I"}};
  for (const auto& o : outras) {
    Nota({.nota = o.nota, .situacao = o.situacao, .empresa = o.empresa, .cliente = o.cliente, .nfe = o.nfe});
  }
  pesquisa_->Width = 400;
  pesquisa_->Height = 300;
  driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    Escolhe("Id Nota", Variant(151));
    d.b_NotaReferenciada->Click();
    std::sort(mostradas.begin(), mostradas.end());
    EXPECT_EQ(mostradas, (std::vector<std::string>{"150", "151"}));
    EXPECT_EQ(tamanho, (std::vector<int>{693, 513, 439}));
    EXPECT_EQ(Scalar("SELECT caracter FROM korva.clausula_in WHERE chave = 0").AsString(), "10.000.000/0001-10");
    EXPECT_EQ(NaNota(d, "ID_NOTA_FISCAL_REFERENCIA").AsInteger(), 151);
    EXPECT_EQ(NaNota(d, "NUMERO_NOTA_REFERENCIADA").AsInteger(), 51);
    EXPECT_EQ(NaNota(d, "ESPECIE_REFERENCIADA").AsString(), "NF");
  });
  EXPECT_EQ(pesquisa_->Width, 400) << "the dialog's size comes back";
  EXPECT_EQ(pesquisa_->Height, 300);
}

TEST_F(DetalheCabecalhoTest, CamposDoCabecalhoGravadosComANota) {
  Nota({.nota = 1});
  for (int codigo : {0, 1, 9})
    Execute("INSERT INTO korva_fis.modalidade_frete_nfe (codigo, descricao) VALUES (" + std::to_string(codigo) +
            ", 'Modalidade " + std::to_string(codigo) + "')");
  Abre(1, [&](TF_NotasFiscaisDetalhe& d) {
    d.TypeText(d.DBEditSeloDigito, "x");
    d.TypeText(d.DBEditSeloSerie, "ab");
    d.TypeText(d.DBEditQuantidadeVolumes, "12");
    d.TypeText(d.DBMemoObservacaoCorpo, "corpo corrigido");
    d.PageControl1->SetActivePage(d.TabTransporte);
    d.TypeText(d.DBEditPlaca, "abc1d23");
    d.DBLookupModalidadeFrete->SelectText("1 - Modalidade 1");
    d.B_Grava->Click();
  });
  EXPECT_EQ(Scalar("SELECT selo_fiscal_digito || '/' || selo_fiscal_serie || '/' || quantidade_volumes || '/' || "
                   "observacoes_corpo || '/' || placa_veiculo || '/' || tipo_frete FROM korva_mat.nota_saida")
                .AsString(),
            "X/AB/12/corpo corrigido/ABC1D23/F");
  EXPECT_TRUE(erros_.messages.empty()) << erros_.messages.front();
}

}  // namespace
}  // namespace korva::test
