#pragma once
// A supplier's NF-e imported through the shipped libfaturel.so with korva-host run, from a file in
// a fresh folder: company 1 (Korva Carnes, 99.888.777/0001-66, MT), supplier 500 (Frigorífico Boa
// Vista Ltda, 11.222.333/0001-44) and the salt its documents bring, with what an earlier import of
// the supplier taught for category 1.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <string>
#include <utility>

#include "support/host_database.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva::test {

// One item of 2.5 sacks of salt (100.00, discount 10.00, other expenses 5.00, IPI 7.00).
inline constexpr const char* kNFeItemSal = R"(      <det nItem="1">
        <prod>
          <cProd>A-10</cProd><xProd>Sal grosso 25 kg</xProd><CFOP>6102</CFOP><uCom>SC</uCom>
          <qCom>2.5000</qCom><vUnCom>40.0000000000</vUnCom><vProd>100.00</vProd><vDesc>10.00</vDesc>
          <vOutro>5.00</vOutro>
        </prod>
        <imposto>
          <ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>95.00</vBC><pICMS>12.00</pICMS><vICMS>11.40</vICMS></ICMS00></ICMS>
          <IPI><IPITrib><CST>50</CST><vBC>95.00</vBC><pIPI>7.3684</pIPI><vIPI>7.00</vIPI></IPITrib></IPI>
          <PIS><PISAliq><CST>50</CST><vBC>95.00</vBC><pPIS>1.65</pPIS><vPIS>1.57</vPIS></PISAliq></PIS>
          <COFINS><COFINSAliq><CST>50</CST><vBC>95.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>7.22</vCOFINS></COFINSAliq></COFINS>
        </imposto>
      </det>
)";

// What changes between the supplier's documents to company 1: number 12347 of series 1, with the
// document's discount 10.00, IPI 7.00 and other expenses 5.00, paid in one instalment of its total.
struct NFeEntrada {
  std::string versao;   // the layout
  std::string chave;    // the access key
  std::string emissao;  // dhEmi
  std::string itens = kNFeItemSal;
  std::string totalProdutos = "100.00";
  std::string totalNota = "102.00";
  std::string transporte = "<transp><modFrete>0</modFrete></transp>";
};

inline std::string Xml(const NFeEntrada& nfe) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"" + nfe.versao + "\">\n"
         "  <NFe>\n"
         "    <infNFe Id=\"NFe" + nfe.chave + "\" versao=\"" + nfe.versao + "\">\n"
         "      <ide><mod>55</mod><serie>1</serie><nNF>12347</nNF><dhEmi>" + nfe.emissao + "</dhEmi></ide>\n"
         "      <emit><CNPJ>11222333000144</CNPJ><xNome>Frigorifico Boa Vista Ltda</xNome></emit>\n"
         "      <dest><CNPJ>99888777000166</CNPJ></dest>\n" +
         nfe.itens +
         "      <total><ICMSTot><vProd>" + nfe.totalProdutos + "</vProd><vDesc>10.00</vDesc><vIPI>7.00</vIPI>"
         "<vOutro>5.00</vOutro><vNF>" + nfe.totalNota + "</vNF></ICMSTot></total>\n"
         "      " + nfe.transporte + "\n"
         "      <cobr><dup><nDup>001</nDup><dVenc>2030-04-04</dVenc><vDup>" + nfe.totalNota + "</vDup></dup></cobr>\n"
         "    </infNFe>\n"
         "  </NFe>\n"
         "</nfeProc>\n";
}

class ImportacaoXmlRunFixture : public testing::Test {
 protected:
  // `tela`: the import screen the document opens in; the file is named by the document's key.
  ImportacaoXmlRunFixture(const NFeEntrada& nfe, std::string tela, HostEngine engine = HostEngine::SQLite)
      : db_(false, engine), xml_(pasta_.File(nfe.chave + "-nfe.xml")), tela_(std::move(tela)) {
    for (const char* sql : {
             "INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)",
             // A company without its country registered: its invoices are listed all the same.
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf) "
             "VALUES (1, 'Korva Carnes', '99888777000166', 'MT')",
             "INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, forma_baixar_divergencia) VALUES (1, 0)",
             "INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)",
             "INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')",
             "INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (7, '55')",
             "INSERT INTO korva_ven.entidade (id_entidade, nome, uf, cpf_cnpj, codigo_entidade, ativa) "
             "VALUES (10, 'Frigorífico Boa Vista', 'SP', '11222333000144', 10, 1)",
             "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, id_entidade, situacao) "
             "VALUES (500, 'Frigorífico Boa Vista Ltda', '11222333000144', 10, 'A')",
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa) "
             "VALUES (1, 'Compra', 1)",
             "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilo')",
             "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('SC', 'Saco')",
             "INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, descricao, codigo_empresa) "
             "VALUES (3, 3, 'Insumos', 'Insumos', 1)",
             "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_almoxarifado) "
             "VALUES (1001, 'Sal grosso', 'KG', 3)",
             "INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (3, 1001)",
             "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao) "
             "VALUES (1001, 'KG', 1)",
             "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao) "
             "VALUES (1001, 'SC', 25)",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
             "VALUES (2102, 'Compra fora do estado', 'E', 'FE')",
             // Taxed codes: the items take their tax credits.
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao) VALUES (0, 1)",
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, operacao) "
             "VALUES ('050', 1, 'E')",
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, "
             "codigo_situacao_pis_cofins, operacao, codigo_tipo_tributacao) VALUES ('50', 50, 'E', 1)",
             // What an earlier import of this supplier taught for category 1.
             "INSERT INTO korva_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, "
             "codigo_material_fornecedor, codigo_material) VALUES (1, 500, 'A-10', 1001)",
             "INSERT INTO korva_mat.depara_natureza_operacao VALUES (1, 1, '6102', 2102)",
             "INSERT INTO korva_mat.depara_situacao_tributaria VALUES (1, 1, '000', 0)",
             "INSERT INTO korva_mat.depara_situacao_tributaria_ipi VALUES (1, 1, '050', '050')",
             "INSERT INTO korva_mat.depara_st_pis_cofins VALUES (1, 1, '50', 50)",
         })
      db_.Sql(sql);
    std::ofstream(xml_) << Xml(nfe);
  }

  static std::string Hoje() {
    const std::time_t agora = std::time(nullptr);
    char texto[16];
    std::strftime(texto, sizeof texto, "%d/%m/%Y", std::localtime(&agora));
    return texto;
  }

  // The value lines of a query's printed result (its heading left out).
  std::string Valores(const std::string& sql) {
    const std::string saida = db_.Sql(sql);
    return saida.substr(saida.find('\n') + 1);
  }

  // Opens the document in its import screen with today's entry and category 1, then plays `passos`.
  ProcessResult Importa(const std::string& passos) {
    return db_.Run(FaturelLibrary(), "ex_importacao_xml_entrada",
                   "open " + xml_ + "\n"
                   "form " + tela_ + "\n"
                   "type edt_Data = " + Hoje() + "\n"
                   "type edt_CategoriaEntrada = 1\n"
                   "key edt_CategoriaEntrada Tab\n" + passos);
  }

  HostDatabase db_;
  TempDir pasta_;
  std::string xml_;
  std::string tela_;
};

}  // namespace korva::test
