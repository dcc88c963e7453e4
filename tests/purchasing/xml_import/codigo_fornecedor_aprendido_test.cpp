// The learned supplier code of an imported line: the learning of the code as the document writes
// it, else that of its digits, none when it stands for several materials; and a lookup that reads
// the supplier's learnings of those two codes only, however many codes the supplier taught.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/data/query.h"
#include "platform/sql/sqlite_handle.h"
#include "purchasing/xml_import/codigo_fornecedor_aprendido.h"
#include "support/sql_steps.h"
#include "xml_import_fixture.h"

namespace korva::test {
namespace {

constexpr const char* kCnpj = "11222333000144";  // supplier 500

class CodigoFornecedorAprendidoTest : public XmlImportFixture {
 protected:
  // Supplier 500 learned `codigo` for material `material`.
  void Aprende(int chave, const std::string& codigo, int material) {
    Execute(fmt::format("INSERT INTO korva_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, "
                        "codigo_material_fornecedor, codigo_material) VALUES ({}, 500, '{}', {})",
                        chave, codigo, material));
  }
  void Material(int codigo, const std::string& nome) {
    Execute(fmt::format("INSERT INTO korva_mat.material (codigo_material, nome) VALUES ({}, '{}')", codigo, nome));
  }

  // The materials the import maps the code to (kSqlMaterialFornecedorAprendido).
  std::vector<std::string> Mapeado(const std::string& codigo) {
    data::Query consulta;
    consulta.SQL.SetText(purchasing::kSqlMaterialFornecedorAprendido);
    consulta.ParamByName("CGC").SetAsString(kCnpj);
    consulta.ParamByName("CODIGO_MATERIAL_FORNECEDOR").SetAsString(codigo);
    consulta.Open();
    std::vector<std::string> materiais;
    for (; !consulta.Eof(); consulta.Next()) materiais.push_back(consulta.Fields(0).AsString());
    return materiais;
  }

  // The work of both lookups of one code, in the engine's steps.
  long long Passos(const std::string& codigo) {
    const SqlStepCount passos(sql::SqliteHandle(db_.Database().Handle()));
    Mapeado(codigo);
    purchasing::MateriaisAprendidos(Variant::Null(), kCnpj, codigo);
    return passos.Steps();
  }
};

TEST_F(CodigoFornecedorAprendidoTest, TheCodeAsWrittenComesBeforeItsDigitsAndAnAmbiguousLearningMapsNothing) {
  Material(7001, "Embalagem");
  Material(7002, "Tempero");
  Material(7003, "Sal");
  Aprende(1, "A-10", 7001);  // as written
  Aprende(2, "10", 7002);    // the digits of A-10 and of B-10
  Aprende(3, "20", 7001);    // the digits of C-20, learned for two materials
  Aprende(4, "20", 7003);
  struct Caso {
    const char* codigo;
    std::vector<std::string> mapeado, aprendidos;
  };
  const std::vector<Caso> casos = {
      {"A-10", {"7001"}, {"7001"}},
      {"B-10", {"7002"}, {"7002"}},
      {"C-20", {}, {"7001", "7003"}},
      {"D-30", {}, {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.codigo);
    EXPECT_EQ(Mapeado(caso.codigo), caso.mapeado);
    std::vector<std::string> aprendidos;
    for (const auto& material : purchasing::MateriaisAprendidos(Variant::Null(), kCnpj, caso.codigo))
      aprendidos.push_back(material.codigo);
    EXPECT_EQ(aprendidos, caso.aprendidos);
    EXPECT_EQ(purchasing::AprendizadoAmbiguo(Variant::Null(), kCnpj, caso.codigo), caso.aprendidos.size() > 1);
  }
}

TEST_F(CodigoFornecedorAprendidoTest, ALookupDoesNotReadTheOtherCodesTheSupplierTaught) {
  Material(7001, "Embalagem");
  Aprende(1, "A-10", 7001);
  const long long poucos = Passos("A-10") + Passos("B-10");
  for (int i = 0; i < 2000; ++i) {
    if (i % 500 == 0) Material(8000 + i, "Insumo");
    Aprende(100 + i, fmt::format("P-{}", i), 8000 + i / 500 * 500);
  }
  const long long muitos = Passos("A-10") + Passos("B-10");
  EXPECT_LE(muitos, poucos * 2) << muitos << " steps with 2,001 codes taught, " << poucos << " with one";
}

}  // namespace
}  // namespace korva::test
